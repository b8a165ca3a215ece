// The obtuse-corner zone and its short bars against the triangle's own
// geometry: legs L meeting at the obtuse corner with the interior angle
// 180 - a, the closing line 2 L cos(a/2) long at the height L sin(a/2)
// from the corner, and the bars keeping the cover c from both legs.
#include <gtest/gtest.h>

#include <cmath>

#include "site_works/obtuse_corner_geometry.h"

using zum::site_works::ObtuseCornerZone;
using zum::site_works::ObtuseZoneLength;
using zum::site_works::Pt;

namespace {

constexpr double kRad = zum::site_works::kSheetDegToRad;

// Distance of p from the line through a and b.
double FromLine(Pt p, Pt a, Pt b) {
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / zum::site_works::Distance(a, b);
}

// A third of the span, at least 2000 mm, at most the skew width; a skew
// width below 2000 mm is the zone itself.
TEST(ObtuseCornerGeometry, ZoneLength) {
    struct Case {
        double width, span, zone;
    };
    for (const Case c : {Case{1500, 30000, 1500}, Case{1999, 3000, 1999}, Case{2000, 30000, 2000},
                         Case{5000, 4500, 2000}, Case{5000, 9000, 3000}, Case{2500, 9000, 2500}}) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.span);
        EXPECT_DOUBLE_EQ(ObtuseZoneLength(c.width, c.span), c.zone);
    }
}

// Outer faces: parallel bars from the closing line towards the corner,
// one spacing apart, as many as whole spacings fit below the inner corner
// K (at L sin(a/2) - c / cos(a/2) from the closing line), each shorter in
// proportion to its distance from K.
TEST(ObtuseCornerGeometry, OuterFaceBars) {
    struct Case {
        double skew, zone, cover, spacing, sheetFactor;
    };
    for (const Case c : {Case{30, 3000, 35, 125, 0.0495}, Case{45, 2000, 50, 125, 1}, Case{60, 2500, 30, 100, 0.06},
                         Case{75, 2000, 35, 125, 0.07425}, Case{15, 3000, 35, 125, 1}}) {
        SCOPED_TRACE(c.skew);
        const ObtuseCornerZone z(c.sheetFactor, 10, 100, c.skew, c.zone, c.cover, c.spacing);
        const double h = c.skew * kRad / 2;
        const double height = c.zone * std::sin(h) - c.cover / std::cos(h);
        const double base = 2 * c.zone * std::cos(h) - 2 * c.cover / std::sin(h);
        const auto bars = zum::site_works::OuterFaceBars(z);
        ASSERT_EQ(bars.size(), static_cast<size_t>(std::floor(height / c.spacing)) + 1);
        for (size_t i = 0; i < bars.size(); ++i) {
            const double length = zum::site_works::Distance(bars[i].from, bars[i].to) / c.sheetFactor;
            EXPECT_NEAR(length, base * (1 - i * c.spacing / height), 1e-6);
            // From the horizontal cover line to the skew cover line, i spacings from the closing line.
            EXPECT_NEAR(bars[i].from.y, z.P1.y - z.c, 1e-9);
            EXPECT_NEAR(FromLine(bars[i].to, z.P0, z.P1), z.c, 1e-9);
            EXPECT_NEAR(FromLine(bars[i].from, z.P0, z.P2), i * z.p, 1e-9);
            EXPECT_NEAR(FromLine(bars[i].to, z.P0, z.P2), i * z.p, 1e-9);
        }
    }
}

// Inner faces: n = whole spacings along the closing line between the cover
// lines. Odd n: n - 1 bars at half spacings either side of F; even n of 4
// or more: n - 3 bars, one at F; n of 2 or less: none.
TEST(ObtuseCornerGeometry, InnerFaceCounts) {
    // skew 60, no cover, sheet factor 1: the closing line is 2 L cos 30.
    auto zoneFor = [](double spacings) {
        return ObtuseCornerZone(1, 0, 0, 60, spacings * 125 / (2 * std::cos(30 * kRad)), 0, 125);
    };
    struct Case {
        double spacings;
        size_t bars;
    };
    for (const Case c : {Case{1.5, 0}, Case{2.5, 0}, Case{3.5, 2}, Case{4.5, 1}, Case{5.5, 4}, Case{6.5, 3},
                         Case{11.5, 10}, Case{12.5, 9}}) {
        SCOPED_TRACE(c.spacings);
        const ObtuseCornerZone z = zoneFor(c.spacings);
        const auto layout = zum::site_works::InnerFaceBars(z);
        EXPECT_EQ(layout.towardsP2.size() + layout.towardsP0.size(), c.bars);
    }
    // Three: two equal bars half a spacing either side of F.
    const ObtuseCornerZone three = zoneFor(3.5);
    const auto pair = zum::site_works::InnerFaceBars(three);
    ASSERT_EQ(pair.towardsP2.size(), 1u);
    ASSERT_EQ(pair.towardsP0.size(), 1u);
    EXPECT_NEAR(zum::site_works::Distance(pair.towardsP2[0].from, three.F), 62.5, 1e-9);
    EXPECT_NEAR(zum::site_works::Distance(pair.towardsP0[0].from, three.F), 62.5, 1e-9);
    EXPECT_NEAR(zum::site_works::Distance(pair.towardsP2[0].from, pair.towardsP2[0].to),
                zum::site_works::Distance(pair.towardsP0[0].from, pair.towardsP0[0].to), 1e-9);
    // Four: one bar at F, up to the corner K.
    const ObtuseCornerZone four = zoneFor(4.5);
    const auto single = zum::site_works::InnerFaceBars(four);
    ASSERT_EQ(single.towardsP2.size(), 1u);
    EXPECT_NEAR(zum::site_works::Distance(single.towardsP2[0].from, four.F), 0, 1e-9);
    EXPECT_NEAR(zum::site_works::Distance(single.towardsP2[0].to, four.K), 0, 1e-9);
}

// Every inner-face bar stands perpendicular on the closing line and ends on
// the nearer cover line: those towards P2 on the horizontal one, those
// towards P0 on the skew one.
TEST(ObtuseCornerGeometry, InnerFaceBarsEndOnTheCoverLines) {
    for (double skew : {20.0, 30.0, 45.0, 70.0}) {
        SCOPED_TRACE(skew);
        const ObtuseCornerZone z(0.05, 10, 100, skew, 3000, 35, 125);
        const auto layout = zum::site_works::InnerFaceBars(z);
        EXPECT_GE(layout.towardsP2.size(), 5u);
        for (const auto& bar : layout.towardsP2) {
            EXPECT_NEAR(FromLine(bar.from, z.P0, z.P2), 0, 1e-9);
            EXPECT_NEAR(bar.to.y, z.P1.y - z.c, 1e-9);
        }
        for (const auto& bar : layout.towardsP0) {
            EXPECT_NEAR(FromLine(bar.from, z.P0, z.P2), 0, 1e-9);
            EXPECT_NEAR(FromLine(bar.to, z.P0, z.P1), z.c, 1e-9);
        }
        // Both sides count their bars up to the same last index.
        EXPECT_EQ(layout.towardsP2.back().index, static_cast<int>(layout.towardsP2.size()) - 1);
        EXPECT_EQ(layout.towardsP0.back().index, layout.towardsP2.back().index);
    }
}

}  // namespace
