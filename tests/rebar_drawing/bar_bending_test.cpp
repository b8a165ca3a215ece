// The bar bending rules against the geometry they stand for: bends on a
// radius of 12 d, arcs of pi/4 and pi/2 of it, the setback of a 45-degree
// bend 12 d tan 22.5 degrees, a stirrup's hooks adding up to the figure the
// haunch-stirrup notes print, a distribution bar's hooks those of two bar
// ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/bar_bending.h"
#include "rebar_drawing/common/block_library_data.h"

namespace core = zum::core;

TEST(BarBending, RulesMatchTheirGeometry) {
    const double pi = 4 * std::atan(1.0);
    for (const double d : {6.0, 8.0, 12.0, 16.0, 20.0, 25.0, 28.0, 32.0}) {
        SCOPED_TRACE(testing::Message() << "d=" << d);
        const double R = 12 * d;
        EXPECT_EQ(core::BendRadius(d), R);
        // 9.425 is 3 pi to three places; 9.4248 and 18.8496 take pi as 3.1416.
        EXPECT_NEAR(core::Bend45Arc(d), R * pi / 4, 0.0005 * d);
        EXPECT_NEAR(core::Bend45ArcPi4(d), R * 3.1416 / 4, 1e-9 * d);
        EXPECT_NEAR(core::Bend90Arc(d), R * 3.1416 / 2, 1e-9 * d);
        EXPECT_NEAR(core::Bend90Arc(d), 2 * core::Bend45ArcPi4(d), 1e-9 * d);
        EXPECT_NEAR(core::Bend90ArcExact(d), R * pi / 2, 1e-9 * d);
        EXPECT_NEAR(core::Bend90ArcPi7(d), R * 3.1415926 / 2, 1e-9 * d);
        EXPECT_NEAR(core::Bend45Setback(d), R * std::tan(pi / 8), 0.001 * d);
        EXPECT_NEAR(core::StirrupHooks(d), core::StirrupHookShort(d) + core::StirrupHookLong(d), 1e-9 * d);
        // The hooks of a hooked bar and of a cutting-edge stirrup.
        EXPECT_NEAR(core::BarHook(d), 4.25 * d, 1e-12 * d);
        EXPECT_NEAR(core::StirrupHook(d), 6.25 * d, 1e-12 * d);
        EXPECT_NEAR(core::TieHookBends(d), 6.25 * d, 1e-12 * d);
    }
    // The printed figures are the rules' factors followed by d.
    for (const auto& [text, rule] : {std::pair<std::string, double>{core::kStirrupHooksText, core::StirrupHooks(1)},
                                     {core::kDistributionBarHooksText, core::DistributionBarHooks(1)}}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(text.back(), 'd');
        EXPECT_EQ(std::stod(text.substr(0, text.size() - 1)), rule);
    }
}

// Rules that are sums of others give the very doubles of the sum, for any
// diameter, so that a length formed either way prints alike: a distribution
// bar's hooks are two bar hooks, the shortening of a crank's slant run two
// setbacks (9.94 d), and twice the hooks 17 d.
TEST(BarBending, SumsKeepTheirBits) {
    for (const double d : {6.0, 8.0, 10.0, 12.5, 16.0, 22.0, 25.0, 28.0, 32.0, 40.0, 0.1, 1.0 / 3, 1e6 + 0.7}) {
        SCOPED_TRACE(testing::Message() << "d=" << d);
        EXPECT_EQ(core::DistributionBarHooks(d), 2 * core::BarHook(d));
        EXPECT_EQ(2 * core::DistributionBarHooks(d), 2 * 8.5 * d);
        EXPECT_EQ(2 * core::Bend45Setback(d), 9.94 * d);
    }
}

// The hook detail of the three-span longitudinal-bar layout libraries, made
// by their own script, prints the hooks of a distribution bar as the rule
// has them.
TEST(BarBending, LayoutHookDetailPrintsTheRule) {
    for (const char* library : {"zbr3", "zbd3"}) {
        SCOPED_TRACE(library);
        const std::string text(zum::rebar_drawing::BlockLibraryText(library));
        const size_t detail = text.find("\n  2\nXG\n");
        ASSERT_NE(detail, std::string::npos);
        const size_t end = text.find("ENDBLK", detail);
        const size_t figure = text.find(std::string("\n  1\n") + core::kDistributionBarHooksText + "\n", detail);
        EXPECT_LT(figure, end);
    }
}
