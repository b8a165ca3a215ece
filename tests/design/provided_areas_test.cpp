// The provided main-bar areas of the section checks: base areas per span
// count and slab geometry, what each auxiliary mark adds where, and the
// values the section dialogs get from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "design/design_math.h"
#include "design/rebar_design.h"

using namespace zum::design;

namespace {

// A design whose areas decode: a1 = 1 and a2 = 1000, so a base area of 2001
// reads "2 a2 + a1". Cover and bar diameters are 0, so the lever value c of
// either slab is its thickness.
RebarDesign Decoding(int spans, double c, double k, double q1, double q2, double q3, double q4) {
    RebarDesign d;
    d.m_spanCount = spans;
    d.a1 = 1;
    d.a2 = 1000;
    d.k = k;
    d.q1 = q1;
    d.q2 = q2;
    d.q3 = q3;
    d.q4 = q4;
    d.m_structure.D1 = d.m_structure.D2 = c;
    return d;
}

std::vector<double> Column(const RebarDesign& d, char column) {
    std::vector<double> values;
    for (int n = 1; n <= ColumnSize(column); ++n) values.push_back(d.m_provided[SectionIndex(column, n)]);
    return values;
}

// The first `used` values as given, the rest of the column 0.
std::vector<double> Padded(std::vector<double> used, char column) {
    used.resize(ColumnSize(column), 0.0);
    return used;
}

}  // namespace

// Base areas of the top slab in units of a1 (1) and a2 (1000), with the
// geometry on either side of each condition; c = 500 and k = 100 throughout.
TEST(ProvidedAreas, TopSlabBase) {
    struct Case {
        int spans;
        double q1, q2;
        std::vector<double> A, B;
        double corner;   // E1
    };
    const Case kCases[] = {
        {1, 1000, 0, {3, 2, 2, 2}, {2000, 2000, 2001, 2001}, 2},
        // Two spans: k + c + 200 = 800 against q1 and 2 q1.
        {2, 1000, 0, {4, 3, 2, 2, 3, 4, 4}, {2000, 2000, 2002, 2002, 2001, 2000, 2000}, 2},
        {2, 300, 0, {4, 3, 2, 2, 3, 4, 4}, {2000, 2000, 2001, 2000, 2000, 2000, 2000}, 2},
        // Three and four spans: 2 k + c + 400 = 1100, 2 (k + c + 200) = 1600, c = 500.
        {3, 2000, 2000, {7, 7, 6, 8, 8, 8, 8, 4, 4}, {4001, 4001, 4002, 4000, 4000, 4000, 4000, 4004, 4004}, 4},
        {3, 1000, 1200, {7, 7, 6, 8, 8, 8, 8, 4, 4}, {4001, 4001, 4000, 4000, 4000, 4000, 4000, 4002, 4004}, 4},
        {3, 400, 400, {7, 7, 6, 8, 8, 8, 8, 4002, 4}, {4001, 4001, 4000, 4000, 4000, 4000, 4000, 4000, 4004}, 4},
        {4, 2000, 2000, {7, 7, 6, 8, 8, 8, 8, 4, 4, 4, 8, 8},
         {4001, 4001, 4002, 4000, 4000, 4000, 4000, 4004, 4004, 4004, 4000, 4000}, 4},
        {4, 400, 1200, {7, 7, 6, 8, 8, 8, 8, 4, 4, 4, 8, 8},
         {4001, 4001, 4000, 4000, 4000, 4000, 4000, 4002, 4004, 4002, 4000, 4000}, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, q1 " << c.q1 << ", q2 " << c.q2);
        RebarDesign d = Decoding(c.spans, 500, 100, c.q1, c.q2, 0, 0);
        d.m_provided.fill(-1);   // sections not used are cleared
        d.SetGroupBase(MemberGroup::TopSlab);
        EXPECT_EQ(d.c, 500);
        EXPECT_EQ(Column(d, 'A'), Padded(c.A, 'A'));
        EXPECT_EQ(Column(d, 'B'), Padded(c.B, 'B'));
        EXPECT_EQ(d.m_provided[SectionIndex('E', 1)], c.corner);
    }
}

// Base areas of the bottom slab, c = 500 and k = 100.
TEST(ProvidedAreas, BottomSlabBase) {
    struct Case {
        int spans;
        double q3, q4;
        std::vector<double> C, D;
        double corner;   // E3
    };
    const Case kCases[] = {
        // One span: 2 k + c + 450 = 1150 against q3.
        {1, 1000, 0, {2000, 2, 2001}, {3, 2, 2}, 2},
        {1, 2000, 0, {2000, 2001, 2001}, {3, 2, 2}, 2},
        // Two spans: 2 c + k + 250 = 1350 and 2 c + k + 200 = 1300 against q3; q3 against c.
        {2, 2000, 0, {2000, 2002, 2002, 2002, 2000}, {4, 2, 2, 2, 4}, 2},
        {2, 1320, 0, {2000, 2001, 2002, 2002, 2000}, {4, 2, 2, 2, 4}, 2},
        {2, 500, 0, {2000, 2001, 2002, 2001, 2000}, {4, 2, 2, 3, 4}, 2},
        {2, 400, 0, {2000, 2001, 2002, 2001, 2000}, {4, 3, 2, 3, 4}, 2},
        // Three and four spans: 2 (k + c + 75) = 1350 against q3, 2 k + c + 400 = 1100 against q4.
        {3, 2000, 2000, {4000, 4001, 4000, 4000, 4000, 4002}, {6, 5, 6, 6, 5, 4}, 4},
        {3, 400, 400, {4000, 4000, 4000, 4000, 4000, 4001}, {6, 6, 6, 6, 5, 4}, 4},
        {4, 2000, 2000, {4000, 4001, 4000, 4000, 4000, 4002, 4000, 4000}, {6, 5, 6, 6, 5, 4, 5, 6}, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, q3 " << c.q3 << ", q4 " << c.q4);
        RebarDesign d = Decoding(c.spans, 500, 100, 0, 0, c.q3, c.q4);
        d.m_provided.fill(-1);
        d.SetGroupBase(MemberGroup::BottomSlab);
        EXPECT_EQ(Column(d, 'C'), Padded(c.C, 'C'));
        EXPECT_EQ(Column(d, 'D'), Padded(c.D, 'D'));
        EXPECT_EQ(d.m_provided[SectionIndex('E', 3)], c.corner);
    }
}

// The walls start from two vertical main bars, w = 2 x 3.1416 x d², and, at
// E1 and E3 while the corner mark has bars, the slab's basic corner bars (2 a1,
// 4 a1 with three and four spans) taken from the current diameters, whatever
// an earlier slab check left there; the middle walls from two spans on, the
// centre wall with four.
TEST(ProvidedAreas, WallBase) {
    const double w = 2 * 3.1416 * 20 * 20;
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        RebarDesign d = Decoding(spans, 500, 100, 0, 0, 0, 0);
        d.m_diaWallMain = 20;
        d.m_topCornerCount = 1;
        d.m_bottomCornerCount = 0;
        d.m_provided.fill(-1);
        d.SetGroupBase(MemberGroup::Walls);
        const double corner = spans >= 3 ? 4 : 2;   // a1 = 1
        EXPECT_EQ(Column(d, 'E'), (std::vector<double>{w + corner, w, w}));
        EXPECT_EQ(d.m_topCornerArea, corner);
        EXPECT_EQ(d.m_bottomCornerArea, 0);
        EXPECT_EQ(Column(d, 'F'), (std::vector<double>{w, w, w}));
        const std::vector<double> middle = spans >= 2 ? std::vector<double>{w, w, w} : std::vector<double>{0, 0, 0};
        EXPECT_EQ(Column(d, 'G'), middle);
        EXPECT_EQ(Column(d, 'H'), middle);
        const std::vector<double> centre = spans == 4 ? std::vector<double>{w, w, w} : std::vector<double>{0, 0, 0};
        EXPECT_EQ(Column(d, 'I'), centre);
        // The wall check starts from the corner counts of the slab lists.
        EXPECT_EQ(d.AuxCount(TopCornerMark(spans)), 1);
        EXPECT_EQ(d.AuxCount(BottomCornerMark(spans)), 0);
        d.m_bottomCornerCount = 2;
        d.SetGroupBase(MemberGroup::Walls);
        EXPECT_EQ(Column(d, 'E'), (std::vector<double>{w + corner, w, w + corner}));
        EXPECT_EQ(d.AuxCount(BottomCornerMark(spans)), 2);
    }
}

// The corner bar is counted once at E1 and E3, and the wall check gives the
// same areas whether a slab check ran before it or not: the slab checks
// leave their own E1 and E3 (corner value plus corner bars) behind, which the
// wall check must not take over and add its corner marks to again.
TEST(ProvidedAreas, WallCornerCountedOnceWhateverRanFirst) {
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        RebarDesign fresh;
        fresh.m_spanCount = spans;
        fresh.m_structure.D1 = fresh.m_structure.D2 = 600;
        fresh.m_structure.L = fresh.m_structure.L1 = fresh.m_structure.L2 = 6000;
        fresh.SetDefaultDiameters();
        fresh.AuxCount(TopCornerMark(spans)) = 1;
        fresh.AuxCount(BottomCornerMark(spans)) = 2;
        // What opening the dialog does: the corner counts of the lists.
        fresh.TakeCornerValues(MemberGroup::Walls);

        RebarDesign slabsFirst = fresh;
        for (MemberGroup slab : {MemberGroup::TopSlab, MemberGroup::BottomSlab}) {
            slabsFirst.ComputeBarGeometry();
            slabsFirst.SetGroupBase(slab);
            slabsFirst.ApplyGroupMarks(slab);
            slabsFirst.TakeCornerValues(slab);
        }
        for (RebarDesign* d : {&fresh, &slabsFirst}) {
            d->ComputeBarGeometry();
            d->SetGroupBase(MemberGroup::Walls);
            d->ApplyGroupMarks(MemberGroup::Walls);
        }
        EXPECT_EQ(Column(slabsFirst, 'E'), Column(fresh, 'E'));

        // w + corner value + the bars once. From two spans on the corner
        // marks count the slab's bent-bar area only when one of their tested
        // marks has bars, which here is the mark itself or nothing: G27, G29
        // and G32 test themselves, G28, G33 and G36 do not.
        const RebarDesign& d = fresh;
        const double w = 2 * 3.1416 * d.m_diaWallMain * d.m_diaWallMain;
        const double corner = spans >= 3 ? 4 * d.a1 : 2 * d.a1;
        const int top = spans != 3 ? d.m_auxArea[kTopBent] : d.m_auxArea[kOuterWall];
        const int bottom = spans <= 2 ? d.m_auxArea[kBottomBent] : d.m_auxArea[kOuterWall];
        EXPECT_DOUBLE_EQ(d.m_provided[SectionIndex('E', 1)], w + corner + top);
        EXPECT_DOUBLE_EQ(d.m_provided[SectionIndex('E', 3)], w + corner + 2 * bottom);
    }
}

namespace {

// The slab geometry of a mark case: Off makes every condition of the mark
// tables false, On the conditions on c against q true, Long the one-span
// conditions on q against 2 k + c + 449.
enum class Geometry { Off, On, Long };

RebarDesign ForMarks(int spans, Geometry g) {
    RebarDesign d = g == Geometry::On     ? Decoding(spans, 1000, 0, 400, 400, 400, 400)
                    : g == Geometry::Long ? Decoding(spans, 0, 0, 1000, 1000, 1000, 1000)
                                          : Decoding(spans, 0, 0, 100, 100, 100, 100);
    d.c = d.m_structure.D1;
    // One bar of each kind adds a digit of its own: top bent 1, top
    // straight 10, bottom bent 100, bottom straight 1000, outer wall 10^4,
    // middle wall 10^5.
    d.m_auxArea = {1, 10, 100, 1000, 10000, 100000};
    return d;
}

// "A1:1 A2:1 E1:1": the sections whose provided area changed, by how much.
std::string Added(const RebarDesign& d) {
    std::string out;
    for (int i = 0; i < kProvidedCount; ++i) {
        if (d.m_provided[i] == 0) continue;
        std::string name = SectionName(i);
        name = name.substr(0, name.find('-'));
        out += (out.empty() ? "" : " ") + name + ":" + std::to_string(static_cast<long>(d.m_provided[i]));
    }
    return out;
}

struct MarkCase {
    MemberGroup group;
    int spans;
    int mark;
    Geometry geometry;
    const char* added;
};

constexpr MemberGroup kTop = MemberGroup::TopSlab, kBottom = MemberGroup::BottomSlab, kWalls = MemberGroup::Walls;
constexpr Geometry kOff = Geometry::Off, kOn = Geometry::On, kLong = Geometry::Long;

}  // namespace

// One bar of every mark of every span count, on a design with no area yet:
// the sections it serves, with the bar kind read from the digit it adds.
TEST(ProvidedAreas, WhatEachMarkAdds) {
    const MarkCase kCases[] = {
        {kTop, 1, 22, kOff, "A1:1 A2:1 E1:1"},
        {kTop, 1, 23, kOff, "B1:10 B2:10 B3:10 B4:10"},
        {kTop, 1, 24, kOff, "B3:10 B4:10"},
        {kTop, 1, 25, kOff, "A1:1 A2:1 B4:1"},
        {kTop, 1, 25, kLong, "A1:1 A2:1 B3:1 B4:1"},
        {kTop, 2, 27, kOff, "A1:1 A2:1 E1:1"},
        {kTop, 2, 28, kOff, "B3:10 B4:10"},
        {kTop, 2, 29, kOff, "A7:1"},
        {kTop, 2, 30, kOff, "A6:1 A7:1"},
        {kTop, 2, 30, kOn, "A4:1 A5:2 A6:1 A7:1"},
        {kTop, 2, 31, kOff, "B2:10 B3:10 B4:10 B5:10 B6:1"},
        {kTop, 3, 28, kOff, "A1:1 A2:1 E1:1"},
        {kTop, 3, 29, kOff, "B2:10 B3:10 B4:10"},
        {kTop, 3, 30, kOff, "A4:1 A5:1 A6:1 A7:1"},
        {kTop, 3, 30, kOn, "A3:1 A4:1 A5:1 A6:1 A7:1 A8:1"},
        {kTop, 3, 31, kOff, "A5:1 A6:1"},
        {kTop, 3, 32, kOff, "B7:10 B8:10 B9:10"},
        {kTop, 4, 29, kOff, "A1:1 A2:1 E1:1"},
        {kTop, 4, 30, kOff, "B2:10 B3:10 B4:10"},
        {kTop, 4, 31, kOff, "A4:1 A5:1 A6:1 A7:1"},
        {kTop, 4, 31, kOn, "A3:1 A4:1 A5:1 A6:1 A7:1 A8:1"},
        {kTop, 4, 32, kOff, "A5:1 A6:1"},
        {kTop, 4, 33, kOff, "B7:10 B8:10 B9:10 B10:10 B11:10"},
        {kTop, 4, 34, kOff, "A12:1"},
        {kTop, 4, 34, kOn, "A3:1 A8:1 A12:1"},
        {kTop, 4, 35, kOff, "A12:1"},
        {kBottom, 1, 26, kOff, "D1:100 E3:100"},
        {kBottom, 1, 27, kOff, "C1:1000 C2:1000 C3:1000"},
        {kBottom, 1, 28, kOff, "C2:1000 C3:1000"},
        {kBottom, 1, 29, kOff, "C3:100 D1:100"},
        {kBottom, 1, 29, kLong, "C2:100 C3:100 D1:100"},
        {kBottom, 2, 32, kOff, "D1:100 E3:100"},
        {kBottom, 2, 33, kOff, "C3:1000"},
        {kBottom, 2, 34, kOff, "D5:100"},
        {kBottom, 2, 34, kOn, "D4:100 D5:100"},
        {kBottom, 2, 35, kOff, "D5:100"},
        {kBottom, 2, 36, kOff, "C2:1000 C3:1000 C4:1000"},
        {kBottom, 3, 33, kOff, "D1:100 D2:100 E3:100"},
        {kBottom, 3, 34, kOff, "C2:1000"},
        {kBottom, 3, 35, kOff, "D3:100 D4:100"},
        {kBottom, 3, 35, kOn, "D2:100 D3:100 D4:100 D5:100"},
        {kBottom, 3, 36, kOff, "D3:100 D4:100"},
        {kBottom, 3, 37, kOff, "C5:1000 C6:1000"},
        {kBottom, 4, 36, kOff, "D1:100 D2:100 E3:100"},
        {kBottom, 4, 37, kOff, "C2:1000"},
        {kBottom, 4, 38, kOff, "D3:100 D4:100"},
        {kBottom, 4, 38, kOn, "D2:100 D3:100 D4:100 D5:100"},
        {kBottom, 4, 39, kOff, "D3:100 D4:100"},
        {kBottom, 4, 40, kOff, "C5:1000 C6:1000 C7:1000"},
        {kBottom, 4, 41, kOff, "D8:100"},
        {kBottom, 4, 42, kOff, "D8:100"},
        {kWalls, 1, 22, kOff, "E1:1"},
        {kWalls, 1, 26, kOff, "E3:100"},
        {kWalls, 1, 30, kOff, "E1:10000 E2:10000 E3:10000"},
        {kWalls, 1, 31, kOff, "F1:10000 F2:10000 F3:10000"},
        {kWalls, 1, 32, kOff, "E2:10000 E3:10000"},
        {kWalls, 2, 27, kOff, "E1:10000"},
        {kWalls, 2, 32, kOff, "E3:10000"},
        {kWalls, 2, 37, kOff, "F1:10000 F2:10000 F3:10000"},
        {kWalls, 2, 38, kOff, "G1:100000"},
        {kWalls, 2, 39, kOff, "G3:100000"},
        {kWalls, 2, 40, kOff, "H1:100000"},
        {kWalls, 2, 41, kOff, "H3:100000"},
        {kWalls, 3, 28, kOff, "E1:10000"},
        {kWalls, 3, 33, kOff, "E3:10000"},
        {kWalls, 3, 38, kOff, "E1:10000 E2:10000 E3:10000"},
        {kWalls, 3, 39, kOff, "F1:10000 F2:10000 F3:10000"},
        {kWalls, 3, 40, kOff, "G1:100000 G2:100000 G3:100000"},
        {kWalls, 3, 41, kOff, "H1:100000 H2:100000 H3:100000"},
        {kWalls, 3, 42, kOff, "G1:100000"},
        {kWalls, 3, 43, kOff, "H1:100000"},
        {kWalls, 3, 44, kOff, "G3:100000"},
        {kWalls, 3, 45, kOff, "H3:100000"},
        {kWalls, 4, 29, kOff, "E1:10000"},
        {kWalls, 4, 36, kOff, "E3:10000"},
        {kWalls, 4, 43, kOff, "E1:10000 E2:10000 E3:10000"},
        {kWalls, 4, 44, kOff, "F1:10000 F2:10000 F3:10000"},
        {kWalls, 4, 45, kOff, "G1:100000 G2:100000 G3:100000"},
        {kWalls, 4, 46, kOff, "H1:100000 H2:100000 H3:100000"},
        {kWalls, 4, 47, kOff, "G1:100000"},
        {kWalls, 4, 48, kOff, "H1:100000"},
        {kWalls, 4, 49, kOff, "G3:100000"},
        {kWalls, 4, 50, kOff, "H3:100000"},
        {kWalls, 4, 51, kOff, "I1:100000 I2:100000 I3:100000"},
        {kWalls, 4, 52, kOff, "I1:100000"},
        {kWalls, 4, 53, kOff, "I3:100000"},
    };
    for (const MarkCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "G" << c.mark << ", " << c.spans << " spans, group "
                                        << static_cast<int>(c.group));
        RebarDesign d = ForMarks(c.spans, c.geometry);
        d.ApplyAuxBar(c.group, 1, AuxMarkName(c.mark), 0);
        EXPECT_EQ(Added(d), c.added);
        EXPECT_EQ(d.AuxCount(c.mark), 1);
        // Taking the bar away again takes its area and its count (the wall
        // corner marks that test their own count excepted: see below).
        d.ApplyAuxBar(c.group, -1, AuxMarkName(c.mark), 0);
        const bool testsItself =
            c.group == kWalls && ((c.spans == 2 && (c.mark == 27 || c.mark == 32)) || (c.spans == 4 && c.mark == 29));
        if (!testsItself) {
            EXPECT_EQ(Added(d), "");
        }
        EXPECT_EQ(d.AuxCount(c.mark), 0);
        // Applying for the area only leaves the count alone.
        d.ApplyAuxBar(c.group, 2, AuxMarkName(c.mark), 1);
        EXPECT_EQ(d.AuxCount(c.mark), 0);
    }
}

// Every mark of every group appears in the table above, and a mark the
// group does not have for the span count changes nothing.
TEST(ProvidedAreas, MarksOutsideTheGroupChangeNothing) {
    for (int spans = 1; spans <= 4; ++spans)
        for (MemberGroup group : {kTop, kBottom, kWalls})
            for (int mark = kFirstAuxMark; mark <= kLastAuxMark; ++mark) {
                RebarDesign d = ForMarks(spans, kOff);
                d.ApplyAuxBar(group, 1, AuxMarkName(mark), 0);
                const auto& marks = GroupMarks(group, spans);
                const bool inGroup = std::find(marks.begin(), marks.end(), mark) != marks.end();
                EXPECT_EQ(d.AuxCount(mark), inGroup ? 1 : 0) << spans << " G" << mark;
                EXPECT_EQ(Added(d).empty(), !inGroup) << spans << " G" << mark;
            }
    RebarDesign d = ForMarks(2, kOff);
    d.ApplyTopSlabAuxBar(1, "G30 ", 0);   // not a mark: nothing
    d.ApplyTopSlabAuxBar(1, "X30", 0);
    EXPECT_EQ(Added(d), "");
}

// The corner marks of the walls add the slab's bent-bar area once one of
// their tested marks has bars, else the outer-wall area; the counts are
// those before the mark's own count changes.
TEST(ProvidedAreas, WallCornerAreaFollowsTheTestedCounts) {
    struct Case {
        int spans;
        int mark;
        int testedWithBars;   // 0: none
        const char* added;
    };
    const Case kCases[] = {
        {2, 27, 0, "E1:10000"},  {2, 27, 30, "E1:1"},  {2, 27, 31, "E1:1"},   {2, 27, 28, "E1:10000"},
        {2, 32, 0, "E3:10000"},  {2, 32, 35, "E3:100"}, {2, 32, 36, "E3:100"}, {2, 32, 33, "E3:10000"},
        {3, 28, 27, "E1:1"},     {3, 28, 29, "E1:1"},  {3, 28, 31, "E1:10000"},
        {3, 33, 32, "E3:100"},   {3, 33, 34, "E3:100"}, {3, 33, 36, "E3:10000"},
        {4, 29, 30, "E1:1"},     {4, 36, 35, "E3:100"}, {4, 36, 37, "E3:10000"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans G" << c.mark << " with G" << c.testedWithBars);
        RebarDesign d = ForMarks(c.spans, kOff);
        if (c.testedWithBars) d.AuxCount(c.testedWithBars) = 1;
        d.ApplyWallAuxBar(1, AuxMarkName(c.mark), 0);
        EXPECT_EQ(Added(d), c.added);
    }
    // The corner mark tests itself too: taking its bar away again counts as
    // a top-slab bent bar, until the next check starts from the counts. A
    // second bar is more than a mark takes with two spans: nothing changes.
    RebarDesign d = ForMarks(2, kOff);
    d.ApplyWallAuxBar(1, "G27", 0);
    d.ApplyWallAuxBar(1, "G27", 0);
    EXPECT_EQ(Added(d), "E1:10000");
    EXPECT_EQ(d.AuxCount(27), 1);
    d.ApplyWallAuxBar(-1, "G27", 0);
    EXPECT_EQ(Added(d), "E1:9999");
    EXPECT_EQ(d.AuxCount(27), 0);
}

// The numbers of a one-span design with its default bars.
TEST(ProvidedAreas, OneSpanDefaultsAsComputed) {
    RebarDesign d;
    d.m_spanCount = 1;
    d.m_structure.AF = 90;
    d.SetDefaultDiameters();
    d.ComputeBarGeometry();
    EXPECT_DOUBLE_EQ(d.a1, g_pi * 256);
    EXPECT_DOUBLE_EQ(d.a2, g_pi * 324);
    EXPECT_DOUBLE_EQ(d.k, 4.97 * 16);
    d.SetGroupBase(MemberGroup::TopSlab);
    EXPECT_NEAR(d.m_provided[SectionIndex('A', 1)], 2412.74, 0.01);
    // 14 x 14 x 3.1416 = 615.75 rounds to 616.
    EXPECT_EQ(d.m_auxArea, (std::array<int, 6>{616, 616, 616, 616, 616, 616}));
    const auto before = d.m_provided;
    d.ApplyTopSlabAuxBar(1, "G22", 0);
    for (int i = 0; i < kProvidedCount; ++i) {
        const bool served = i == SectionIndex('A', 1) || i == SectionIndex('A', 2) || i == SectionIndex('E', 1);
        EXPECT_DOUBLE_EQ(d.m_provided[i] - before[i], served ? 616 : 0) << SectionName(i);
    }
}

// One bar of a mark is credited as the bars per metre the sheet draws for
// it: four with one and two spans (π·22² = 1521), two with three and four
// spans, whose sheets draw an auxiliary bar in one rack type of the
// pair, every other rack at 125 mm (π·22²/2 = 760).
TEST(ProvidedAreas, AuxiliaryBarAreaBySpanCount) {
    struct Case {
        int spans;
        int area;   // one 22 mm bar
    };
    for (const Case c : {Case{1, 1521}, Case{2, 1521}, Case{3, 760}, Case{4, 760}}) {
        RebarDesign d;
        d.m_spanCount = c.spans;
        d.m_diaTopBent = d.m_diaTopStraight = d.m_diaBottomBent = d.m_diaBottomStraight = 22;
        d.m_diaOuterWallAux = d.m_diaMiddleWallAux = 22;
        d.ComputeAuxBarAreas();
        EXPECT_EQ(d.m_auxArea, (std::array<int, 6>{c.area, c.area, c.area, c.area, c.area, c.area})) << c.spans;
    }
}

// The one-bar areas are computed on the first check and again only after a
// diameter of 1080 to 1085 changed.
TEST(ProvidedAreas, AuxiliaryAreasOnlyWhenAsked) {
    RebarDesign d;
    d.m_spanCount = 1;
    d.SetDefaultDiameters();
    d.ComputeBarGeometry();
    EXPECT_EQ(d.m_auxArea[kTopBent], 616);
    EXPECT_EQ(d.m_recalcAuxAreas, 0);
    d.m_diaTopBent = 20;
    d.ComputeBarGeometry();
    EXPECT_EQ(d.m_auxArea[kTopBent], 616);
    d.m_recalcAuxAreas = 1;
    d.ComputeBarGeometry();
    EXPECT_EQ(d.m_auxArea[kTopBent], 1257);
}

TEST(ProvidedAreas, SurplusesRoundHalfAwayOverUsedSections) {
    RebarDesign d;
    d.m_spanCount = 1;
    d.m_provided[SectionIndex('A', 1)] = 1000;
    d.m_required[SectionIndex('A', 1)] = 1000.5;   // -0.5: a deficit of 1
    d.m_provided[SectionIndex('A', 2)] = 1000.4;
    d.m_required[SectionIndex('A', 2)] = 1000;     // +0.4: none
    d.m_provided[SectionIndex('B', 4)] = 10;
    d.m_required[SectionIndex('A', 5)] = 500;      // A5 is not used with one span
    const auto s = d.Surpluses(MemberGroup::TopSlab);
    EXPECT_EQ(s[SectionIndex('A', 1)], -1);
    EXPECT_EQ(s[SectionIndex('A', 2)], 0);
    EXPECT_EQ(s[SectionIndex('B', 4)], 10);
    EXPECT_EQ(s[SectionIndex('A', 5)], 0);
    EXPECT_EQ(s[SectionIndex('E', 1)], 0);   // another group

    struct Case {
        double x;
        int rounded;
    };
    for (const Case c : {Case{2.5, 3}, Case{-2.5, -3}, Case{-0.5, -1}, Case{0.4, 0}, Case{-0.4, 0}, Case{615.75, 616}})
        EXPECT_EQ(RoundHalfAway(c.x), c.rounded) << c.x;
}

// Which marks a section dialog offers and lists as chosen.
TEST(ProvidedAreas, MarkTextsByCount) {
    struct Case {
        int spans;
        std::vector<int> counts;   // of the top-slab marks in their order
        MarkTexts texts;
    };
    const Case kCases[] = {
        // One and two spans: one bar makes a mark chosen and no longer
        // offered; more bars (a file of an earlier version) are not offered
        // either.
        {1, {0, 1, 2, 0}, {"G22\tG25\t", "G23\t", ""}},
        {2, {1, 0, 0, 0, 0}, {"G28\tG29\tG30\tG31\t", "G27\t", ""}},
        // Three and four spans: a mark with one bar is offered again, two
        // bars (or more, from an earlier version's file) make it chosen
        // twice and no longer offered.
        {3, {1, 2, 3, 0, -1}, {"G31\tG32\tG28\t", "G28\t", "G29\tG30\t"}},
        {4, {0, 0, 0, 0, 0, 0, 1}, {"G29\tG30\tG31\tG32\tG33\tG34\tG35\t", "G35\t", ""}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.spans);
        RebarDesign d;
        d.m_spanCount = c.spans;
        const auto& marks = GroupMarks(MemberGroup::TopSlab, c.spans);
        for (size_t i = 0; i < marks.size(); ++i) d.AuxCount(marks[i]) = c.counts[i];
        const MarkTexts t = d.GroupMarkTexts(MemberGroup::TopSlab);
        EXPECT_EQ(t.available, c.texts.available);
        EXPECT_EQ(t.chosenOnce, c.texts.chosenOnce);
        EXPECT_EQ(t.chosenTwice, c.texts.chosenTwice);
    }
}

// An added bar never takes a mark past the most it may have: one bar with
// one and two spans, two with three and four spans; the provided area grows
// with the bars the count really gets.
TEST(ProvidedAreas, AddedBarsStopAtTheMostAMarkTakes) {
    struct Case {
        int spans;
        std::vector<int> adds;
        int count;
    };
    const Case kCases[] = {
        {1, {1, 1}, 1}, {2, {2}, 1}, {3, {1, 2}, 2}, {3, {2, 2}, 2}, {4, {1, 1, 1}, 2}, {4, {2}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.spans);
        RebarDesign d;
        d.m_spanCount = c.spans;
        const int mark = GroupMarks(MemberGroup::TopSlab, c.spans)[1];
        const std::string name = "G" + std::to_string(mark);
        d.m_auxArea.fill(100);
        const auto before = d.m_provided;
        RebarDesign once = d;
        once.ApplyAuxBar(MemberGroup::TopSlab, 1, name, 1);
        for (int n : c.adds) d.ApplyAuxBar(MemberGroup::TopSlab, n, name, 0);
        EXPECT_EQ(d.AuxCount(mark), c.count);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(d.m_provided[i] - before[i], c.count * (once.m_provided[i] - before[i])) << i;
    }
}

// Filling a list takes the corner counts: the slab lists their own corner
// mark's, the wall list both.
TEST(ProvidedAreas, CornerValuesFollowTheCornerCounts) {
    RebarDesign d;
    d.m_spanCount = 3;
    d.AuxCount(28) = 1;
    d.TakeCornerValues(MemberGroup::TopSlab);
    d.TakeCornerValues(MemberGroup::BottomSlab);
    EXPECT_EQ(d.m_topCornerCount, 1);
    EXPECT_EQ(d.m_bottomCornerCount, 0);
    d.AuxCount(28) = 0;
    d.AuxCount(33) = 2;
    d.TakeCornerValues(MemberGroup::Walls);
    EXPECT_EQ(d.m_topCornerCount, 0);
    EXPECT_EQ(d.m_bottomCornerCount, 2);
}

// The geometric hints of the section dialogs.
TEST(ProvidedAreas, SectionFlags) {
    struct Case {
        MemberGroup group;
        int spans;
        double c, k, q1, q3;
        int flag1, flag2;
    };
    const Case kCases[] = {
        // One span, top: 0.5 c + k + 300 > q1; 2 k + c + 449 < q1.
        {kTop, 1, 694, 79.52, 1550, 0, 0, 1},
        {kTop, 1, 694, 79.52, 700, 0, 1, 0},
        // One span, bottom: c + k + 300 > q3; 2 (c + k) + 449 < q3.
        {kBottom, 1, 694, 79.52, 0, 1575, 0, 0},
        {kBottom, 1, 694, 79.52, 0, 2000, 0, 1},
        {kBottom, 1, 694, 79.52, 0, 1000, 1, 0},
        {kTop, 2, 500, 100, 100, 100, 0, 0},
        {kBottom, 2, 500, 100, 0, 500, 1, 0},
        {kBottom, 2, 500, 100, 0, 501, 0, 0},
        {kTop, 3, 500, 100, 500, 0, 1, 0},
        {kTop, 4, 500, 100, 501, 0, 0, 0},
        {kBottom, 4, 500, 100, 400, 9999, 1, 0},
        {kWalls, 1, 0, 0, 9999, 9999, 0, 0},
    };
    for (const Case& c : kCases) {
        RebarDesign d;
        d.m_spanCount = c.spans;
        d.c = c.c;
        d.k = c.k;
        d.q1 = c.q1;
        d.q3 = c.q3;
        EXPECT_EQ(d.SectionFlag1(c.group), c.flag1) << c.spans << " " << c.q1 << " " << c.q3;
        EXPECT_EQ(d.SectionFlag2(c.group), c.flag2) << c.spans << " " << c.q1 << " " << c.q3;
    }
}
