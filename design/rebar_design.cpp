#include "design/rebar_design.h"

#include <algorithm>
#include <iterator>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/field_ranges.h"
#include "core/bridge_type.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "design/design_math.h"
#include "platform/file_system.h"
#include "platform/format.h"

namespace zum::design {

const char* const kLongFrameFlagDerived =
    "长框架标志按结构尺寸数据取为%d（框架轮廓斜长L为%.0f毫米，%s6000毫米），原有辅助钢筋的根数按此读入。";
const char* const kLongFrameFlagWithoutStructure = "没有结构尺寸数据，长框架标志取为0，原有辅助钢筋的根数按此读入。";

using core::Bend45Setback;

namespace {

// The auxiliary bars of an earlier design whose count passes the limit.
const char* const kAuxCountCapped = "以下辅助钢筋的根数超过每号最多%d根，已按%d根计（确认后写回配筋文件）：\n";

// Distribution-bar diameter for a skew deviation in degrees: bars across a
// skew slab run longer and get thicker the further the skew departs from a
// right angle.
int DistributionDiameterForSkew(double deviation) {
    struct Step {
        double upTo;
        int diameter;
    };
    static const Step kSteps[] = {{15, 10}, {25, 12}, {30, 14}, {35, 16}, {40, 18}, {50, 20}, {55, 22}, {60, 24}};
    for (const Step& step : kSteps)
        if (deviation <= step.upTo) return step.diameter;
    return 25;
}

// Depth of the main-bar layer below a slab face as the design takes it:
// the cover, the distribution bar outside the main bars with 1 mm play
// (3 mm beside a bar thicker than 12 mm) and half the main bar in whole
// millimetres (25 mm gives 12); with the distribution bars inside (bar
// placement "N") the cover, exactly half the main bar and 1 mm.
// The drawings work out the same distances with BarAxesOf, but none of
// their rounding modes is this one (they halve the bar exactly when the
// distribution bar lies outside, and add in another order), so the design
// keeps its own mode and its results stay as they were.
double MainLayerDepth(int distDia, int mainDia, double cover, bool distInside) {
    if (distInside) return 0.5 * mainDia + cover + 1;
    double y = distDia + cover + mainDia / 2 + 3;
    if (distDia < 12.1) y -= 2;
    return y;
}

}  // namespace

RebarDesign::RebarDesign() : m_spanCount(g_spanCount) {}

int RebarDesign::ReadRequiredAreas(std::string* fault) {
    if (ReadSectionAreaFile(MainBarAreaFilePath(), m_required, fault) != AreaFileRead::kRead) return 0;
    SectionValues distribution{};
    const AreaFileRead read = ReadSectionAreaFile(DistributionAreaFilePath(), distribution, fault);
    if (read == AreaFileRead::kDamaged) return 0;
    if (read == AreaFileRead::kMissing) return -1;
    // Stage 10 has already applied the skew factor to these areas, and the
    // steel-area sheet writes them back unscaled, so they are taken as they
    // stand, rounded to whole mm².
    for (int i = 0; i < kSectionCount; ++i) m_requiredDist[i] = static_cast<int>(distribution[i] + 0.5);
    return 1;
}

bool RebarDesign::ReadStructureData(const zum::core::ProjectInputs* inputs) {
    // A missing versioned file is no error here: its values stay zero.
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    StructDataRecord read;
    const bool found = ReadCheckedStructData(inputs, g_projectBasePath, unequal, read).found;
    if (found) m_structure = read;
    m_hasStructure = found || unequal;
    return m_hasStructure;
}

void RebarDesign::TakeStructureData(const StructDataRecord& structure) {
    m_structure = structure;
    m_hasStructure = true;
}

void RebarDesign::SetDefaultDiameters() {
    // Columns: one span, two spans, three and four spans.
    const int column = m_spanCount == 1 ? 0 : m_spanCount == 2 ? 1 : 2;
    struct Default {
        int RebarDiameters::*member;
        int bySpans[3];
    };
    static const Default kDefaults[] = {
        {&RebarDiameters::m_diaStirrup, {8, 8, 8}},          {&RebarDiameters::m_diaHaunch, {10, 10, 10}},
        {&RebarDiameters::m_diaCorner, {10, 10, 10}},        {&RebarDiameters::m_diaMain, {16, 20, 25}},
        {&RebarDiameters::m_diaN2, {18, 22, 25}},            {&RebarDiameters::m_diaWallMain, {16, 20, 22}},
        {&RebarDiameters::m_diaTopBent, {14, 20, 22}},       {&RebarDiameters::m_diaTopStraight, {14, 20, 22}},
        {&RebarDiameters::m_diaBottomBent, {14, 20, 22}},    {&RebarDiameters::m_diaBottomStraight, {14, 20, 22}},
        {&RebarDiameters::m_diaOuterWallAux, {14, 20, 18}},  {&RebarDiameters::m_diaMiddleWallAux, {14, 20, 18}},
    };
    for (const Default& d : kDefaults) this->*d.member = d.bySpans[column];
    const int distribution = DistributionDiameterForSkew(SkewDeviation(m_structure.AF));
    m_diaDistOuter = m_diaDistInner = m_diaDistWall = distribution;
}

std::string RebarDesign::ReloadEarlierDesign(bool* damaged) {
    // A damaged file of the earlier design is named and left out: the
    // judgment of a written design takes nothing from it. The diameters of
    // a sound diameter file are kept whatever the auxiliary-bar files hold.
    std::string fault;
    if (damaged) *damaged = true;
    RebarDiameters diameters = *this;
    AuxCounts counts = m_auxCount;
    if (!ReadRebarDiameterFile(m_spanCount, diameters, &fault) && !fault.empty()) return fault;
    static_cast<RebarDiameters&>(*this) = diameters;
    if (!ReadAuxBarFile(m_spanCount, counts, &fault) && !fault.empty()) return fault;
    const int longFrame = ReadLongFrameFlag(&fault);
    if (!fault.empty()) return fault;
    if (damaged) *damaged = false;
    return TakeEarlierCounts(counts, longFrame);
}

std::string RebarDesign::ShowEarlierDesign(int* focusId) {
    // Each file costs only what cannot be read in it: a damaged diameter
    // file or flag never drops the sound bars of the auxiliary-bar file,
    // whose counts OK writes back (a design that lost them would report a
    // shortfall the damage made and write the bar file empty).
    std::vector<std::string> told;
    if (focusId) *focusId = 0;
    RebarDiameters& diameters = *this;
    const ValuesShown shownDiameters = ShowRebarDiameterFile(m_spanCount, diameters);
    if (!shownDiameters.message.empty()) told.push_back(shownDiameters.message);
    if (focusId && shownDiameters.line != 0) {
        static const int kLineFirst[] = {0, 6, 9};
        *focusId = DiameterControlId(kLineFirst[shownDiameters.line - 1] + shownDiameters.position - 1);
    }
    AuxCounts counts{};
    const ValuesShown shownMarks = ShowAuxBarFile(m_spanCount, counts);
    if (!shownMarks.message.empty()) told.push_back(shownMarks.message);
    // The flag tells which counts carry a long frame's extra bar. Where it
    // cannot be read beside such counts, the frame length of the structure
    // data decides it, as OK will write it, and that is said.
    int longFrame = 0;
    const ValuesShown shownFlag = ShowLongFrameFlag(longFrame);
    bool longFrameMarks = false;
    for (int mark : LongFrameMarks(m_spanCount)) longFrameMarks = longFrameMarks || counts[mark - kFirstAuxMark] > 0;
    const bool flagRead = shownFlag.read && shownFlag.line == 0;
    const bool flagDamaged = !flagRead && (shownFlag.read || !shownFlag.message.empty());
    if (flagDamaged || (!flagRead && longFrameMarks)) {
        longFrame = m_hasStructure ? LongFrameFlagOf(m_structure) : 0;
        const std::string derived =
            m_hasStructure ? platform::StrFormat(kLongFrameFlagDerived, longFrame, m_structure.L,
                                                 longFrame ? "大于" : "不大于")
                           : std::string(kLongFrameFlagWithoutStructure);
        const std::string path = LongFrameFlagFileName();
        if (shownFlag.read)
            told.push_back(ShownFaultsMessage(path, shownFlag.faults, derived.c_str()));
        else if (flagDamaged)
            told.push_back(shownFlag.message + "\n" + derived);
        else
            told.push_back(platform::StrFormat("找不到数据文件：\n%s\n", platform::NativePath(path).c_str()) + derived);
    } else if (!shownFlag.message.empty()) {
        told.push_back(shownFlag.message);
    }
    const std::string capped = TakeEarlierCounts(counts, longFrame);
    if (!capped.empty()) told.push_back(capped);
    std::string message;
    for (const std::string& part : told) message += (message.empty() ? "" : "\n\n") + part;
    return message;
}

std::string RebarDesign::TakeEarlierCounts(const AuxCounts& counts, int longFrame) {
    m_auxCount = counts;
    // The files of a long frame carry one more bar of some marks than the
    // engineer chose. The flag file lies beside the folder for every span
    // count, so a mark without bars has nothing to give back.
    if (longFrame != 0)
        for (int mark : LongFrameMarks(m_spanCount))
            if (AuxCount(mark) > 0) --AuxCount(mark);
    // The lists offer one or two bars a mark and the checks would credit
    // any count: a count beyond the limit is cut to it, and said so.
    std::string capped;
    for (int mark = kFirstAuxMark; mark < kFirstAuxMark + static_cast<int>(m_auxCount.size()); ++mark)
        if (AuxCount(mark) > MaxAuxCount()) {
            capped += platform::StrFormat("G%d：%d根\n", mark, AuxCount(mark));
            AuxCount(mark) = MaxAuxCount();
        }
    if (capped.empty()) return capped;
    return platform::StrFormat(kAuxCountCapped, MaxAuxCount(), MaxAuxCount()) + capped;
}

void RebarDesign::ComputeBarGeometry() {
    const StructDataRecord& s = m_structure;
    // Three and four spans place the basic bars in pairs of half the count.
    const double half = m_spanCount >= 3 ? 0.5 : 1.0;
    a1 = g_pi * m_diaMain * m_diaMain * half;
    a2 = g_pi * m_diaN2 * m_diaN2 * half;
    k = Bend45Setback(m_diaMain);
    if (m_spanCount == 1) {
        q1 = (s.L - 2 * (s.A1 + s.H1)) * 0.25;
        q3 = (s.L - 2 * s.H1 - 2 * (s.A3 + s.B3)) * 0.25;
    } else if (m_spanCount == 2) {
        const double span = (s.L - 2 * s.H1 - s.H2) * 0.5;
        q1 = (span - 2 * s.A1) * 0.25;
        q3 = (span - 2 * (s.B3 + s.A3)) * 0.25;
    } else if (m_spanCount >= 3) {
        const double edge = (s.L1 - s.H1 - 0.5 * s.H2) * 0.5;
        const double middle = (s.L2 - s.H2) * 0.25;
        q1 = edge - s.A1;
        q2 = middle - 0.5 * s.A2;
        q3 = edge - (s.B3 + s.A3);
        q4 = middle - 0.5 * (s.B3 + s.A3);
        const bool distInside = s.placementCode == "N";
        y1 = MainLayerDepth(m_diaDistOuter, m_diaMain, s.HC, distInside);
        y2 = MainLayerDepth(m_diaDistInner, m_diaMain, s.HC, distInside);
    }
    if (m_recalcAuxAreas) ComputeAuxBarAreas();
    m_recalcAuxAreas = 0;
}

void RebarDesign::ComputeAuxBarAreas() {
    // One bar of a mark stands for the bars the sheet draws per metre of
    // width: four (π·d²) with one and two spans; with three and four spans,
    // whose bars lie in racks of pairs as their basic bars do, two (π·d²/2).
    const double f = m_spanCount >= 3 ? 1.5708 : 3.1416;
    const int diameters[] = {m_diaTopBent,       m_diaTopStraight,  m_diaBottomBent,
                             m_diaBottomStraight, m_diaOuterWallAux, m_diaMiddleWallAux};
    for (int i = 0; i < 6; ++i) m_auxArea[i] = RoundHalfAway(diameters[i] * diameters[i] * f);
}

const std::vector<int>& RebarDesign::DiameterList() {
    // The one diameter list of the program (core/field_ranges.h).
    static const std::vector<int> kList(std::begin(kDiameterList_mm), std::end(kDiameterList_mm));
    return kList;
}

int RebarDesign::FirstUnlistedDiameter() const {
    const std::array<int, 15> values = Values();
    const std::vector<int>& list = DiameterList();
    const int count = m_spanCount == 1 ? 14 : 15;
    for (int i = 0; i < count; ++i)
        if (std::find(list.begin(), list.end(), values[i]) == list.end()) return DiameterControlId(i);
    return 0;
}

std::vector<std::string> RebarDesign::ChosenBarRows(MemberGroup group) const {
    std::vector<std::string> rows;
    for (int mark : GroupMarks(group, m_spanCount))
        if (AuxCount(mark) != 0) rows.push_back(ChosenBarRow(mark, AuxCount(mark)));
    return rows;
}

void RebarDesign::TakeCornerValues(MemberGroup group) {
    const int top = TopCornerMark(m_spanCount), bottom = BottomCornerMark(m_spanCount);
    if (!top || !bottom) return;
    if (group != MemberGroup::BottomSlab) m_topCornerCount = AuxCount(top);
    if (group != MemberGroup::TopSlab) m_bottomCornerCount = AuxCount(bottom);
}

}  // namespace zum::design
