// Geometry helpers: ANGLE, Cross and CrossA as exported by zumwg and pexdwg, and the
// helpers that stay inside the library through a static copy of its source.
#include "dxf_api.h"
#include "geometry.h"
#include "writer_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const WriterLibrary* geometryBuilds[] = {&zumwg(), &pexdwg()};

// Directions by quadrant from the fixed axis constants, not the exact multiples of pi.
TEST(Geometry, AngleGivesDirectionsFromTheAxisConstants)
{
    struct Case { double dx, dy, angle; };
    const Case cases[] = {
        {0, 0, 0.0},         {1, 0, 0.0},
        {0, 1, 1.570796327}, {-1, 0, 3.141592654},
        {0, -1, 4.712388981}, {1, 1, 1.570796327 - std::atan(1.0)},
        {1, -1, 4.712388981 + std::atan(1.0)}, {-1, 1, 1.570796327 + std::atan(1.0)},
        {-1, -1, 4.712388981 - std::atan(1.0)},
    };
    for (const WriterLibrary* lib : geometryBuilds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(lib->name + " dx=" + std::to_string(c.dx) + " dy=" + std::to_string(c.dy));
            EXPECT_EQ(lib->ANGLE(c.dx, c.dy), c.angle);
        }
    }
}

// Outputs start at 99 so that "left untouched" shows.
TEST(Geometry, CrossOfTwoLinesByTwoPointsEach)
{
    struct Case { double p[8]; int result; double x, y; };
    const Case cases[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, 1, 5, 0},     // second line exactly vertical
        {{5, -5, 5, 5, 0, 0, 10, 0}, 1, 5, 0},     // first line exactly vertical
        {{0, 0, 10, 0, 0, 5, 10, 5}, 0, 0, 0},     // equal directions: outputs set to 0
        {{1, 1, 1, 1, 0, 0, 10, 3}, 0, 99, 99},    // a line of one point: outputs untouched
        {{0, 0, 0, 10, 3, 0, 3, 8}, 0, 0, 0},      // both exactly vertical
        {{0, 0, 10, 10, 0, 10, 10, 0}, 1, 5, 5},   // ordinary lines
    };
    for (const WriterLibrary* lib : geometryBuilds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(lib->name);
            double x = 99, y = 99;
            const auto& p = c.p;
            EXPECT_EQ(lib->Cross(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y), c.result);
            EXPECT_NEAR(x, c.x, 1e-6);  // the axis constants are good to about 1e-9
            EXPECT_NEAR(y, c.y, 1e-6);
        }
    }
}

TEST(Geometry, CrossAOfTwoLinesByPointAndDirection)
{
    struct Case { double x1, y1, a1, x2, y2, a2; int result; double x, y; };
    const Case cases[] = {
        {0, 0, 0.0, 5, 0, 1.5708, 1, 5, 0},  // second line steep
        {0, 0, 0.5, 3, 1, 0.5, 0, 0, 0},     // equal directions
        {0, 0, 0.785398163, 0, 2, 2.35619449, 1, 1, 1},  // ordinary lines
    };
    for (const WriterLibrary* lib : geometryBuilds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(lib->name);
            double x = 99, y = 99;
            EXPECT_EQ(lib->CrossA(c.x1, c.y1, c.a1, c.x2, c.y2, c.a2, &x, &y), c.result);
            EXPECT_NEAR(x, c.x, 1e-6);
            EXPECT_NEAR(y, c.y, 1e-6);
        }
    }
}

TEST(Geometry, RoundToNearestIntTakesHalvesAwayFromZero)
{
    struct Case { double v; std::int64_t rounded; };
    for (const Case c : {Case{2.5, 3}, Case{-2.5, -3}, Case{2.4999, 2}, Case{-0.4, 0}, Case{0.0, 0}})
        EXPECT_EQ(zum::dxf::RoundToNearestInt(c.v), c.rounded) << c.v;
}

TEST(Geometry, ArcCenterFrom3Points)
{
    struct Case { double p[6]; double cx, cy; };
    const Case cases[] = {
        {{-1, 0, 0, 1, 1, 0}, 0, 0},
        {{0, 0, 2, 0, 3, 1}, 1, 2},  // first chord horizontal
        {{3, 1, 2, 0, 0, 0}, 1, 2},  // second chord horizontal
    };
    for (const Case& c : cases) {
        double cx = 99, cy = 99;
        zum::dxf::ArcCenterFrom3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], &cx, &cy);
        EXPECT_NEAR(cx, c.cx, 1e-12);
        EXPECT_NEAR(cy, c.cy, 1e-12);
    }
}

}  // namespace
