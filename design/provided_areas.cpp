// The provided main-bar areas of the section checks: the base area of the
// basic main bars at each control section, the corner values that tie the
// slabs to the outer wall, and the sections each auxiliary mark serves.
#include <algorithm>
#include <vector>

#include "core/bridge_type.h"
#include "design/design_math.h"
#include "design/rebar_design.h"
#include "platform/format.h"

namespace zum::design {

const char* const kUnequalSideWalls = "\n外墙E、F取左、右边墙所需面积的较大值";

namespace {

using Condition = bool (*)(const RebarDesign&);

// What one bar of a mark adds: the one-bar area of a bar kind, or at the
// wall's corner sections the slab's bent-bar area when one of the tested
// marks has bars and the outer-wall area otherwise.
enum class Area { TopBent, TopStraight, BottomBent, BottomStraight, OuterWall, MiddleWall, TopCorner, BottomCorner };

struct Target {
    char column;
    int number;
    Area area;
    Condition when = nullptr;   // the section receives the area only when this holds
};

struct MarkRule {
    int spans;
    int mark;
    std::vector<Target> targets;
    std::vector<int> tested = {};   // the marks a corner area looks at
};

// Targets of one area on several sections of one column.
std::vector<Target> On(Area area, char column, std::initializer_list<int> numbers, Condition when = nullptr) {
    std::vector<Target> targets;
    for (int n : numbers) targets.push_back({column, n, area, when});
    return targets;
}

std::vector<Target> operator+(std::vector<Target> a, const std::vector<Target>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr Area TB = Area::TopBent, TS = Area::TopStraight, BB = Area::BottomBent, BS = Area::BottomStraight,
               AW = Area::OuterWall, AM = Area::MiddleWall;

// Conditions on the geometry of the slab being checked (c its lever value).
bool B3OneSpan(const RebarDesign& d) { return 2 * d.k + d.c + 449 < d.q1; }
bool TwoQ1WithinLever(const RebarDesign& d) { return 2 * d.q1 <= d.c; }
bool Q1WithinLever(const RebarDesign& d) { return d.c >= d.q1; }
bool Q1BelowLever(const RebarDesign& d) { return d.q1 < d.c; }
bool Q2BelowTwoLevers(const RebarDesign& d) { return 2 * d.c > d.q2; }
bool C2OneSpan(const RebarDesign& d) { return 2 * (d.c + d.k) + 449 < d.q3; }
bool Q3WithinLever(const RebarDesign& d) { return d.c >= d.q3; }
bool Q3WithinTwoLevers(const RebarDesign& d) { return 2 * d.c >= d.q3; }
bool Q4WithinTwoLevers(const RebarDesign& d) { return 2 * d.c >= d.q4; }

const std::vector<MarkRule>& TopSlabRules() {
    static const std::vector<MarkRule> kRules = {
        {1, 22, On(TB, 'A', {1, 2}) + On(TB, 'E', {1})},
        {1, 23, On(TS, 'B', {1, 2, 3, 4})},
        {1, 24, On(TS, 'B', {3, 4})},
        {1, 25, On(TB, 'A', {1, 2}) + On(TB, 'B', {4}) + On(TB, 'B', {3}, B3OneSpan)},
        {2, 27, On(TB, 'A', {1, 2}) + On(TB, 'E', {1})},
        {2, 28, On(TS, 'B', {3, 4})},
        {2, 29, On(TB, 'A', {7})},
        {2, 30, On(TB, 'A', {6, 7}) + On(TB, 'A', {4, 5}, TwoQ1WithinLever) + On(TB, 'A', {5}, Q1WithinLever)},
        {2, 31, On(TS, 'B', {2, 3, 4, 5}) + On(TB, 'B', {6})},
        {3, 28, On(TB, 'A', {1, 2}) + On(TB, 'E', {1})},
        {3, 29, On(TS, 'B', {2, 3, 4})},
        {3, 30, On(TB, 'A', {4, 5, 6, 7}) + On(TB, 'A', {3}, Q1BelowLever) + On(TB, 'A', {8}, Q2BelowTwoLevers)},
        {3, 31, On(TB, 'A', {5, 6})},
        {3, 32, On(TS, 'B', {7, 8, 9})},
        {4, 29, On(TB, 'A', {1, 2}) + On(TB, 'E', {1})},
        {4, 30, On(TS, 'B', {2, 3, 4})},
        {4, 31, On(TB, 'A', {4, 5, 6, 7}) + On(TB, 'A', {3}, Q1BelowLever) + On(TB, 'A', {8}, Q2BelowTwoLevers)},
        {4, 32, On(TB, 'A', {5, 6})},
        {4, 33, On(TS, 'B', {7, 8, 9, 10, 11})},
        {4, 34, On(TB, 'A', {12}) + On(TB, 'A', {3}, Q1BelowLever) + On(TB, 'A', {8}, Q2BelowTwoLevers)},
        {4, 35, On(TB, 'A', {12})},
    };
    return kRules;
}

const std::vector<MarkRule>& BottomSlabRules() {
    static const std::vector<MarkRule> kRules = {
        {1, 26, On(BB, 'D', {1}) + On(BB, 'E', {3})},
        {1, 27, On(BS, 'C', {1, 2, 3})},
        {1, 28, On(BS, 'C', {2, 3})},
        {1, 29, On(BB, 'C', {3}) + On(BB, 'D', {1}) + On(BB, 'C', {2}, C2OneSpan)},
        {2, 32, On(BB, 'D', {1}) + On(BB, 'E', {3})},
        {2, 33, On(BS, 'C', {3})},
        {2, 34, On(BB, 'D', {5}) + On(BB, 'D', {4}, Q3WithinLever)},
        {2, 35, On(BB, 'D', {5})},
        {2, 36, On(BS, 'C', {2, 3, 4})},
        {3, 33, On(BB, 'D', {1, 2}) + On(BB, 'E', {3})},
        {3, 34, On(BS, 'C', {2})},
        {3, 35, On(BB, 'D', {3, 4}) + On(BB, 'D', {2}, Q3WithinTwoLevers) + On(BB, 'D', {5}, Q4WithinTwoLevers)},
        {3, 36, On(BB, 'D', {3, 4})},
        {3, 37, On(BS, 'C', {5, 6})},
        {4, 36, On(BB, 'D', {1, 2}) + On(BB, 'E', {3})},
        {4, 37, On(BS, 'C', {2})},
        {4, 38, On(BB, 'D', {3, 4}) + On(BB, 'D', {2}, Q3WithinTwoLevers) + On(BB, 'D', {5}, Q4WithinTwoLevers)},
        {4, 39, On(BB, 'D', {3, 4})},
        {4, 40, On(BS, 'C', {5, 6, 7})},
        {4, 41, On(BB, 'D', {8})},
        {4, 42, On(BB, 'D', {8})},
    };
    return kRules;
}

const std::vector<MarkRule>& WallRules() {
    constexpr Area TC = Area::TopCorner, BC = Area::BottomCorner;
    static const std::vector<MarkRule> kRules = {
        {1, 22, On(TB, 'E', {1})},
        {1, 26, On(BB, 'E', {3})},
        {1, 30, On(AW, 'E', {1, 2, 3})},
        {1, 31, On(AW, 'F', {1, 2, 3})},
        {1, 32, On(AW, 'E', {2, 3})},
        {2, 27, On(TC, 'E', {1}), {27, 30, 31}},
        {2, 32, On(BC, 'E', {3}), {32, 35, 36}},
        {2, 37, On(AW, 'F', {1, 2, 3})},
        {2, 38, On(AM, 'G', {1})},
        {2, 39, On(AM, 'G', {3})},
        {2, 40, On(AM, 'H', {1})},
        {2, 41, On(AM, 'H', {3})},
        {3, 28, On(TC, 'E', {1}), {27, 29, 30}},
        {3, 33, On(BC, 'E', {3}), {32, 34, 35}},
        {3, 38, On(AW, 'E', {1, 2, 3})},
        {3, 39, On(AW, 'F', {1, 2, 3})},
        {3, 40, On(AM, 'G', {1, 2, 3})},
        {3, 41, On(AM, 'H', {1, 2, 3})},
        {3, 42, On(AM, 'G', {1})},
        {3, 43, On(AM, 'H', {1})},
        {3, 44, On(AM, 'G', {3})},
        {3, 45, On(AM, 'H', {3})},
        {4, 29, On(TC, 'E', {1}), {27, 29, 30}},
        {4, 36, On(BC, 'E', {3}), {32, 34, 35}},
        {4, 43, On(AW, 'E', {1, 2, 3})},
        {4, 44, On(AW, 'F', {1, 2, 3})},
        {4, 45, On(AM, 'G', {1, 2, 3})},
        {4, 46, On(AM, 'H', {1, 2, 3})},
        {4, 47, On(AM, 'G', {1})},
        {4, 48, On(AM, 'H', {1})},
        {4, 49, On(AM, 'G', {3})},
        {4, 50, On(AM, 'H', {3})},
        {4, 51, On(AM, 'I', {1, 2, 3})},
        {4, 52, On(AM, 'I', {1})},
        {4, 53, On(AM, 'I', {3})},
    };
    return kRules;
}

const std::vector<MarkRule>& RulesOf(MemberGroup group) {
    switch (group) {
        case MemberGroup::TopSlab: return TopSlabRules();
        case MemberGroup::BottomSlab: return BottomSlabRules();
        default: return WallRules();
    }
}

// Section values of a group's columns: the used sections get their base
// value, the others 0.
void SetColumn(std::array<double, kProvidedCount>& provided, char column, int spanCount,
               std::initializer_list<double> values) {
    const int used = SectionsUsed(column, spanCount);
    int n = 1;
    for (double v : values) {
        if (n > used) break;
        provided[SectionIndex(column, n++)] = v;
    }
    for (; n <= ColumnSize(column); ++n) provided[SectionIndex(column, n)] = 0;
}

}  // namespace

void RebarDesign::SetGroupBase(MemberGroup group) {
    const StructDataRecord& s = m_structure;
    const int spans = m_spanCount;
    const auto P = [this](char column, int n) -> double& { return m_provided[SectionIndex(column, n)]; };
    if (group == MemberGroup::Walls) {
        if (const int top = TopCornerMark(spans)) AuxCount(top) = m_topCornerCount;
        if (const int bottom = BottomCornerMark(spans)) AuxCount(bottom) = m_bottomCornerCount;
        // While a corner mark has bars, the slab's basic bars that run round
        // the corner count at E1 or E3 too. The corner bars themselves are
        // added once, by the wall's own corner marks below; the value is
        // taken from the current diameters, not from an earlier slab check,
        // so the result does not depend on which check ran first.
        m_topCornerArea = m_topCornerCount != 0 ? CornerValue() : 0;
        m_bottomCornerArea = m_bottomCornerCount != 0 ? CornerValue() : 0;
        const double w = 2 * 3.1416 * m_diaWallMain * m_diaWallMain;
        SetColumn(m_provided, 'E', spans, {w + m_topCornerArea, w, w + m_bottomCornerArea});
        for (char column : {'F', 'G', 'H', 'I'}) SetColumn(m_provided, column, spans, {w, w, w});
        return;
    }

    // The lever value: the slab depth less the cover and the bar layers.
    const double depth = group == MemberGroup::TopSlab ? s.D1 : s.D2;
    if (spans >= 3)
        c = depth - y1 - y2;
    else if (s.placementCode == "N")
        c = depth - 2 * s.HC - m_diaMain;
    else
        c = depth - 2 * s.HC - m_diaDistOuter - m_diaDistInner - m_diaMain;

    if (group == MemberGroup::TopSlab) {
        switch (spans) {
            case 1:
                SetColumn(m_provided, 'A', spans, {3 * a1, 2 * a1, 2 * a1, 2 * a1});
                SetColumn(m_provided, 'B', spans, {2 * a2, 2 * a2, 2 * a2 + a1, 2 * a2 + a1});
                break;
            case 2:
                SetColumn(m_provided, 'A', spans, {4 * a1, 3 * a1, 2 * a1, 2 * a1, 3 * a1, 4 * a1, 4 * a1});
                SetColumn(m_provided, 'B', spans, {2 * a2, 2 * a2, 2 * a2 + a1, 2 * (a1 + a2), 2 * a2, 2 * a2, 2 * a2});
                if (k + c + 200 < q1) P('B', 3) = 2 * (a1 + a2);
                if (k + c + 200 > 2 * q1) P('B', 4) = 2 * a2;
                if (k + c + 200 < q1) P('B', 5) = 2 * a2 + a1;
                break;
            case 3:
            case 4:
                SetColumn(m_provided, 'A', spans,
                          {7 * a1, 7 * a1, 6 * a1, 8 * a1, 8 * a1, 8 * a1, 8 * a1, 4 * a1, 4 * a1, 4 * a1, 8 * a1, 8 * a1});
                if (q2 < c) P('A', 8) = 2 * a1 + 4 * a2;
                SetColumn(m_provided, 'B', spans,
                          {4 * a2 + a1, 4 * a2 + a1, 4 * a2 + 2 * a1, 4 * a2, 4 * a2, 4 * a2, 4 * a2, 4 * a2,
                           4 * (a1 + a2), 4 * a2, 4 * a2, 4 * a2});
                if (2 * k + c + 400 > q1) P('B', 3) = 4 * a2;
                for (int n : {8, 10}) {
                    if (n > SectionsUsed('B', spans)) break;
                    if (2 * k + c + 400 < q2) P('B', n) = 2 * a1 + 4 * a2;
                    if (2 * (k + c + 200) < q2) P('B', n) = 4 * (a1 + a2);
                }
                break;
            default:
                break;
        }
        // The top corner value, from which the slab's corner mark counts at E1.
        P('E', 1) = CornerValue();
        return;
    }

    switch (spans) {
        case 1:
            SetColumn(m_provided, 'C', spans, {2 * a2, 2 * a2 + a1, 2 * a2 + a1});
            if (2 * k + c + 450 > q3) P('C', 2) = 2 * a1;
            SetColumn(m_provided, 'D', spans, {3 * a1, 2 * a1, 2 * a1});
            break;
        case 2:
            SetColumn(m_provided, 'C', spans, {2 * a2, 2 * a2 + a1, 2 * (a1 + a2), 2 * a2 + a1, 2 * a2});
            if (2 * c + k + 250 < q3) P('C', 2) = 2 * (a1 + a2);
            if (2 * c + k + 200 < q3) P('C', 4) = 2 * (a1 + a2);
            SetColumn(m_provided, 'D', spans, {4 * a1, 2 * a1, 2 * a1, 2 * a1, 4 * a1});
            if (q3 < c) P('D', 2) = 3 * a1;
            if (c >= q3) P('D', 4) = 3 * a1;
            break;
        case 3:
        case 4:
            SetColumn(m_provided, 'C', spans, {4 * a2, 4 * a2, 4 * a2, 4 * a2, 4 * a2, 4 * a2 + a1, 4 * a2, 4 * a2});
            if (2 * (k + c + 75) < q3) P('C', 2) = 4 * a2 + a1;
            if (2 * k + c + 400 < q4) P('C', 6) = 4 * a2 + 2 * a1;
            SetColumn(m_provided, 'D', spans, {6 * a1, 5 * a1, 6 * a1, 6 * a1, 5 * a1, 4 * a1, 5 * a1, 6 * a1});
            if (q3 < c) P('D', 2) = 6 * a1;
            break;
        default:
            break;
    }
    // The bottom corner value, from which the slab's corner mark counts at E3.
    P('E', 3) = CornerValue();
}

double RebarDesign::CornerValue() const {
    // Two spans take the one-span value: their basic bars are not halved
    // either.
    return m_spanCount >= 3 ? 4 * a1 : 2 * a1;
}

void RebarDesign::ApplyGroupMarks(MemberGroup group) {
    for (int mark : GroupMarks(group, m_spanCount)) ApplyAuxBar(group, AuxCount(mark), AuxMarkName(mark), 1);
}

void RebarDesign::ApplyAuxBar(MemberGroup group, int n, const std::string& markName, int areaOnly) {
    const int mark = AuxMarkNumber(markName);
    // An added bar never takes a mark past the most it may have.
    if (areaOnly == 0 && n > 0 && mark >= kFirstAuxMark) {
        n = std::min(n, MaxAuxCount() - AuxCount(mark));
        if (n <= 0) return;
    }
    for (const MarkRule& rule : RulesOf(group)) {
        if (rule.spans != m_spanCount || rule.mark != mark) continue;
        // The tested counts are those before this mark's own count changes.
        bool testedHasBars = false;
        for (int tested : rule.tested) testedHasBars = testedHasBars || AuxCount(tested) != 0;
        for (const Target& t : rule.targets) {
            if (t.when && !t.when(*this)) continue;
            int one = 0;
            switch (t.area) {
                case Area::TopCorner: one = testedHasBars ? m_auxArea[kTopBent] : m_auxArea[kOuterWall]; break;
                case Area::BottomCorner: one = testedHasBars ? m_auxArea[kBottomBent] : m_auxArea[kOuterWall]; break;
                default: one = m_auxArea[static_cast<int>(t.area)]; break;
            }
            m_provided[SectionIndex(t.column, t.number)] += n * one;
        }
        if (areaOnly == 0) AuxCount(mark) += n;
        return;
    }
}

void RebarDesign::ApplyTopSlabAuxBar(int n, const std::string& mark, int areaOnly) {
    ApplyAuxBar(MemberGroup::TopSlab, n, mark, areaOnly);
}

void RebarDesign::ApplyBottomSlabAuxBar(int n, const std::string& mark, int areaOnly) {
    ApplyAuxBar(MemberGroup::BottomSlab, n, mark, areaOnly);
}

void RebarDesign::ApplyWallAuxBar(int n, const std::string& mark, int areaOnly) {
    ApplyAuxBar(MemberGroup::Walls, n, mark, areaOnly);
}

std::array<int, kSectionCount> RebarDesign::Surpluses(MemberGroup group) const {
    std::array<int, kSectionCount> surplus{};
    for (const char* column = GroupColumns(group); *column; ++column)
        for (int n = 1; n <= SectionsUsed(*column, m_spanCount); ++n) {
            const int i = SectionIndex(*column, n);
            surplus[i] = RoundHalfAway(m_provided[i] - m_required[i]);
        }
    return surplus;
}

MarkTexts RebarDesign::GroupMarkTexts(MemberGroup group) const {
    MarkTexts texts;
    const bool pairs = m_spanCount >= 3;
    for (int mark : GroupMarks(group, m_spanCount)) {
        const std::string entry = AuxMarkName(mark) + "\t";
        if (AuxCount(mark) == 1)
            texts.chosenOnce += entry;
        else if (pairs && AuxCount(mark) >= 2)
            texts.chosenTwice += entry;
        else if (AuxCount(mark) < MaxAuxCount())
            texts.available += entry;
    }
    // With three and four spans a mark with one bar can get a second one,
    // and no more.
    if (pairs) texts.available += texts.chosenOnce;
    return texts;
}

int RebarDesign::SectionFlag1(MemberGroup group) const {
    if (group == MemberGroup::TopSlab) {
        if (m_spanCount == 1) return 0.5 * c + k + 300 > q1;
        if (m_spanCount >= 3) return q1 <= c;
    } else if (group == MemberGroup::BottomSlab) {
        if (m_spanCount == 1) return c + k + 300 > q3;
        if (m_spanCount == 2) return c >= q3;
        if (m_spanCount >= 3) return q1 <= c;
    }
    return 0;
}

int RebarDesign::SectionFlag2(MemberGroup group) const {
    if (m_spanCount != 1) return 0;
    if (group == MemberGroup::TopSlab) return 2 * k + c + 449 < q1;
    if (group == MemberGroup::BottomSlab) return 2 * (c + k) + 449 < q3;
    return 0;
}

std::string RebarDesign::InfoText(MemberGroup group) const {
    switch (group) {
        case MemberGroup::TopSlab:
            return platform::StrFormat("一根辅助弯筋增加面积: %d 平方毫米\n一根辅助直筋增加面积: %d 平方毫米",
                                       m_auxArea[kTopBent], m_auxArea[kTopStraight]);
        case MemberGroup::BottomSlab:
            return platform::StrFormat("一根辅助弯筋增加面积: %d 平方毫米\n一根辅助直筋增加面积: %d 平方毫米",
                                       m_auxArea[kBottomBent], m_auxArea[kBottomStraight]);
        default: {
            std::string text = platform::StrFormat(
                "外墙加设一根辅助钢筋增加面积: %d 平方毫米\n中墙加设一根辅助钢筋增加面积: %d 平方毫米",
                m_auxArea[kOuterWall], m_auxArea[kMiddleWall]);
            // Both side walls of two unequal spans are drawn with the bars of
            // E and F, whose requirement is the larger of the two walls'.
            if (CurrentBridgeType() == BridgeType::TwoUnequalSpans) text += kUnequalSideWalls;
            return text;
        }
    }
}

}  // namespace zum::design
