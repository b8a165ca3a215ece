// The bar bending rules against the geometry they stand for: bends on a
// radius of 12 d, arcs of pi/4 and pi/2 of it, the setback of a 45-degree
// bend 12 d tan 22.5 degrees, a stirrup's hooks adding up to the figure the
// haunch-stirrup notes print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/bar_bending.h"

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
        EXPECT_NEAR(core::Bend45Setback(d), R * std::tan(pi / 8), 0.001 * d);
        EXPECT_NEAR(core::StirrupHooks(d), core::StirrupHookShort(d) + core::StirrupHookLong(d), 1e-9 * d);
        // The hooks of a hooked bar and of a cutting-edge stirrup.
        EXPECT_NEAR(core::BarHook(d), 4.25 * d, 1e-12 * d);
        EXPECT_NEAR(core::StirrupHook(d), 6.25 * d, 1e-12 * d);
    }
    // The printed figure is the rule's factor followed by d.
    const std::string text = core::kStirrupHooksText;
    ASSERT_EQ(text.back(), 'd');
    EXPECT_EQ(std::stod(text.substr(0, text.size() - 1)), core::StirrupHooks(1));
}
