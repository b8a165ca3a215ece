// The control sections and the auxiliary marks: numbering, names and the
// groups of marks per span count.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "design/aux_marks.h"
#include "design/sections.h"

using namespace zum::design;

TEST(Sections, IndicesAndNamesFollowTheAreaFiles) {
    struct Case {
        char column;
        int number;
        int index;
        const char* name;
    };
    for (const Case c : {Case{'A', 1, 0, "A1-1"}, Case{'A', 12, 11, "A12-12"}, Case{'B', 1, 12, "B1-1"},
                         Case{'C', 8, 31, "C8-8"}, Case{'D', 1, 32, "D1-1"}, Case{'E', 3, 42, "E3-3"},
                         Case{'F', 1, 43, "F1-1"}, Case{'I', 3, 54, "I3-3"}, Case{'J', 3, 57, "J3-3"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionIndex(c.column, c.number), c.index);
        EXPECT_EQ(ColumnOf(c.index), c.column);
        EXPECT_EQ(SectionName(c.index), c.name);
    }
    EXPECT_EQ(kProvidedCount, SectionIndex('J', 1));
}

TEST(Sections, UsedByEachSpanCount) {
    // Columns A to J for one to four spans; a span count outside uses none.
    const std::map<int, std::array<int, 10>> kUsed = {{0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                                      {1, {4, 4, 3, 3, 3, 3, 0, 0, 0, 0}},
                                                      {2, {7, 7, 5, 5, 3, 3, 3, 3, 0, 0}},
                                                      {3, {9, 9, 6, 6, 3, 3, 3, 3, 0, 0}},
                                                      {4, {12, 12, 8, 8, 3, 3, 3, 3, 3, 3}},
                                                      {5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& [spans, used] : kUsed)
        for (char column = 'A'; column <= 'J'; ++column)
            EXPECT_EQ(SectionsUsed(column, spans), used[column - 'A']) << spans << column;
}

TEST(AuxMarks, NamesParseOnlyTheMarksInUse) {
    const std::map<std::string, int> kCases = {{"G22", 22}, {"G53", 53}, {"G30", 30}, {"G21", 0}, {"G54", 0},
                                               {"g22", 0},  {"G2", 0},   {"G222", 0}, {"N22", 0}, {"", 0}};
    for (const auto& [name, mark] : kCases) EXPECT_EQ(AuxMarkNumber(name), mark) << name;
    EXPECT_EQ(AuxMarkName(45), "G45");
    EXPECT_EQ(ChosenBarRow(30, 2), "G30  2");
}

// Each span count numbers its marks in one run (one span G22-G32, two G27-
// G41, three G28-G45, four G29-G53); every mark belongs to one group, except
// the two corner marks, which open both their slab group and the walls.
TEST(AuxMarks, GroupsCoverTheMarksOfEachSpanCount) {
    const int kFirst[] = {22, 27, 28, 29}, kLast[] = {32, 41, 45, 53};
    const int kTopCorner[] = {22, 27, 28, 29}, kBottomCorner[] = {26, 32, 33, 36};
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        std::multiset<int> all;
        for (MemberGroup g : {MemberGroup::TopSlab, MemberGroup::BottomSlab, MemberGroup::Walls})
            for (int mark : GroupMarks(g, spans)) all.insert(mark);
        EXPECT_EQ(*all.begin(), kFirst[spans - 1]);
        EXPECT_EQ(*all.rbegin(), kLast[spans - 1]);
        for (int mark = kFirst[spans - 1]; mark <= kLast[spans - 1]; ++mark) {
            const bool corner = mark == kTopCorner[spans - 1] || mark == kBottomCorner[spans - 1];
            EXPECT_EQ(all.count(mark), corner ? 2u : 1u) << mark;
        }
        EXPECT_EQ(TopCornerMark(spans), kTopCorner[spans - 1]);
        EXPECT_EQ(BottomCornerMark(spans), kBottomCorner[spans - 1]);
        const auto& walls = GroupMarks(MemberGroup::Walls, spans);
        EXPECT_EQ(walls[0], kTopCorner[spans - 1]);
        EXPECT_EQ(walls[1], kBottomCorner[spans - 1]);
    }
    EXPECT_TRUE(GroupMarks(MemberGroup::TopSlab, 0).empty());
    EXPECT_EQ(TopCornerMark(5), 0);
}
