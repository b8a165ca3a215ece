// A label's box, turned as its text is drawn, against a line and against
// another label: a line that only touches the box meets it or not as the
// caller says, and each sheet's own conversion of its angles turns the box
// where its text lies.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/sheet_kit/turned_box.h"

namespace {

using zum::core::DegreesOver;
using zum::core::DegreesTimes;
using zum::core::DegreesTimesUpright;
using zum::core::EdgeContact;
using zum::core::GapRule;
using zum::core::SegmentNearBox;
using zum::core::SegmentNearTurnedBox;
using zum::core::TurnedBox;
using zum::core::TurnedBoxCorners;
using zum::core::TurnedBoxesMeet;

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The box from (0, 0) to (10, 2): a line through it meets it under either
// rule, one that only touches an edge or a corner meets it only where
// touching counts, and one beside it meets it under neither.
TEST(SegmentNearBox, TouchingMeetsOrNotAsTheCallerSays) {
    struct Case {
        const char* what;
        double ax, ay, bx, by;
        bool meetsWhenTouching, meetsWhenNot;
    } const cases[] = {
        {"through", -5, 1, 15, 1, true, true},
        {"across a corner", -5, 7, 7, -5, true, true},
        {"a point inside", 1, 1, 1, 1, true, true},
        {"along the top edge", -5, 2, 15, 2, true, false},
        {"along the left edge", 0, -5, 0, 5, true, false},
        {"ending on the bottom edge", 3, -4, 3, 0, true, false},
        {"through the corner only", -1, 1, 1, -1, true, false},
        {"beside", 12, -5, 12, 5, false, false},
        {"above", -5, 2.01, 15, 2.01, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SegmentNearBox(c.ax, c.ay, c.bx, c.by, 0, 0, 10, 2, 0), c.meetsWhenTouching);
        EXPECT_EQ(SegmentNearBox(c.ax, c.ay, c.bx, c.by, 0, 0, 10, 2, 0, EdgeContact::kClear), c.meetsWhenNot);
        // Either way the segment reversed meets the box alike.
        EXPECT_EQ(SegmentNearBox(c.bx, c.by, c.ax, c.ay, 0, 0, 10, 2, 0), c.meetsWhenTouching);
        EXPECT_EQ(SegmentNearBox(c.bx, c.by, c.ax, c.ay, 0, 0, 10, 2, 0, EdgeContact::kClear), c.meetsWhenNot);
    }
}

// A line that runs a hair across while it rises is parallel to the box's
// upright sides where the caller says so: beside the box it then misses it
// whatever the hair, and inside it meets it.
TEST(SegmentNearBox, NearlyParallelLinesAsTheCallerTakesThem) {
    const double hair = 1e-13;
    EXPECT_FALSE(SegmentNearBox(10, -5, 10 + hair, 5, 0, 0, 10, 2, 0, EdgeContact::kClear, 1e-12));
    EXPECT_TRUE(SegmentNearBox(10, -5, 10 + hair, 5, 0, 0, 10, 2, 0, EdgeContact::kMeets, 1e-12));
    EXPECT_TRUE(SegmentNearBox(5, -5, 5 + hair, 5, 0, 0, 10, 2, 0, EdgeContact::kClear, 1e-12));
    EXPECT_FALSE(SegmentNearBox(11, -5, 11 + hair, 5, 0, 0, 10, 2, 0, EdgeContact::kMeets, 1e-12));
}

// A box 10 long and 2 high turned by 30 degrees about its start: a line
// crossing its middle meets it, one parallel to it and 0.5 above its top
// comes within a margin of 0.6 but not of 0.4, and one crossing past its
// end does not. The box turned by the same angle given in radians, in
// degrees times radians per degree, or in degrees over degrees per radian
// lies where the others do.
TEST(SegmentNearTurnedBox, LinesAgainstATurnedBoxInEveryUnit) {
    const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
    auto at = [&](double along, double up) { return std::pair{along * c - up * s, along * s + up * c}; };
    const TurnedBox boxes[] = {
        {0, 0, kPi / 6, 10, 2},
        {0, 0, 30, 10, 2, DegreesTimes(kPi / 180)},
        {0, 0, 30, 10, 2, DegreesOver(180 / kPi)},
    };
    struct Case {
        const char* what;
        double along0, up0, along1, up1, margin;
        bool meets;
    } const cases[] = {
        {"across its middle", 5, -3, 5, 5, 0, true},
        {"0.5 above its top, margin 0.6", -2, 2.5, 12, 2.5, 0.6, true},
        {"0.5 above its top, margin 0.4", -2, 2.5, 12, 2.5, 0.4, false},
        {"across past its end", 10.5, -3, 10.5, 5, 0, false},
        {"into it by 0.3, kept 0.2 inside", 4, -1, 4, 0.3, -0.2, true},
        {"into it by 0.1, kept 0.2 inside", 4, -1, 4, 0.1, -0.2, false},
    };
    for (const TurnedBox& box : boxes)
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            const auto [ax, ay] = at(k.along0, k.up0);
            const auto [bx, by] = at(k.along1, k.up1);
            EXPECT_EQ(SegmentNearTurnedBox(ax, ay, bx, by, box, k.margin), k.meets);
        }
}

// The far corner of a box turned by 90 degrees lies up and to the left of
// its start in every unit.
TEST(TurnedBoxCorners, CounterclockwiseFromTheStart) {
    for (const TurnedBox& box : {TurnedBox{1, 2, kPi / 2, 4, 1}, TurnedBox{1, 2, 90, 4, 1, DegreesTimes(kPi / 180)},
                                 TurnedBox{1, 2, 90, 4, 1, DegreesOver(180 / kPi)}}) {
        const auto corners = TurnedBoxCorners(box);
        const double expected[4][2] = {{1, 2}, {1, 6}, {0, 6}, {0, 2}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].first, expected[i][0], 1e-12) << i;
            EXPECT_NEAR(corners[i].second, expected[i][1], 1e-12) << i;
        }
    }
}

// Two boxes: one level from (0, 0) 10 long and 2 high, the other turned.
// A box standing upright beside the level one's end meets it only within a
// margin wider than the gap; one turned by 45 degrees over the level box's
// corner is clear of it although its level bounds overlap the level box;
// boxes exactly a margin apart are clear.
TEST(TurnedBoxesMeet, SeparatedAcrossASideOrNot) {
    const TurnedBox level{0, 0, 0, 10, 2};
    struct Case {
        const char* what;
        TurnedBox other;
        double margin;
        bool meets;
    } const cases[] = {
        {"upright, 1 beyond the end, margin 0.5", {12 + 1, 0, kPi / 2, 2, 2}, 0.5, false},
        {"upright, 1 beyond the end, margin 1.5", {12 + 1, 0, kPi / 2, 2, 2}, 1.5, true},
        {"upright, exactly 1 beyond, margin 1", {13, 0, kPi / 2, 2, 2}, 1, false},
        {"overlapping, kept 0.2 apart inside", {9.5, 0, 0, 5, 2}, -0.2, true},
        {"overlapping by 0.5, kept 0.6 inside", {9.5, 0, 0, 5, 2}, -0.6, false},
        // The diamond's lowest corner at (11, 1.5), its side facing the
        // level box's corner (10, 2) on x + y = 12.5, 0.35 from it: its
        // level bounds (x from 9.59, y up from 1.5) overlap the level box,
        // its own side keeps it clear.
        {"a diamond over the end", {11, 1.5, kPi / 4, 2, 2}, 0, false},
        {"a diamond over the end, margin 0.3", {11, 1.5, kPi / 4, 2, 2}, 0.3, false},
        {"a diamond over the end, margin 0.4", {11, 1.5, kPi / 4, 2, 2}, 0.4, true},
        {"a diamond into the end", {9, 1, kPi / 4, 2, 2}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TurnedBoxesMeet(level, c.other, c.margin), c.meets);
        EXPECT_EQ(TurnedBoxesMeet(c.other, level, c.margin), c.meets);
        // The same boxes with their angles in degrees.
        TurnedBox degrees = c.other;
        degrees.angle = c.other.angle * 180 / kPi;
        degrees.unit = DegreesTimes(kPi / 180);
        EXPECT_EQ(TurnedBoxesMeet(level, degrees, c.margin), c.meets);
        degrees.unit = DegreesOver(180 / kPi);
        EXPECT_EQ(TurnedBoxesMeet(degrees, level, c.margin), c.meets);
        // Weighing the room between the sides against the margin.
        degrees.unit = DegreesTimesUpright(kPi / 180);
        EXPECT_EQ(TurnedBoxesMeet(level, degrees, c.margin, GapRule::kRoomBetween), c.meets);
        EXPECT_EQ(TurnedBoxesMeet(degrees, level, c.margin, GapRule::kRoomBetween), c.meets);
    }
}

// A box set exactly a margin past another's end, by a sum that rounds
// down: its side plus the margin reaches no further than the other's side,
// but the room between them comes out a last place short of the margin.
// The two rules take the boxes as clear and as meeting.
TEST(TurnedBoxesMeet, TheTwoGapRulesRoundApart) {
    const double width = 16.9, margin = 0.4;
    const TurnedBox level{0, 0, 0, width, 2}, beyond{width + margin, 0, 0, 5, 2};
    ASSERT_LT(beyond.x - width, margin);
    EXPECT_FALSE(TurnedBoxesMeet(level, beyond, margin, GapRule::kSideAndMargin));
    EXPECT_TRUE(TurnedBoxesMeet(level, beyond, margin, GapRule::kRoomBetween));
    EXPECT_FALSE(TurnedBoxesMeet(beyond, level, margin, GapRule::kSideAndMargin));
    EXPECT_TRUE(TurnedBoxesMeet(beyond, level, margin, GapRule::kRoomBetween));
}
