// shade through the built libraries: hatch lines worked out by hand for a square and a
// rectangle, the rounding of the caller's arrays, and the hatches that are refused
// because they could never end.
#include "writer_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Segment { double x1, y1, x2, y2; };

std::string hatchLines(const std::vector<Segment>& segments)
{
    std::string text;
    char buffer[160];
    for (const Segment& s : segments) {
        std::snprintf(buffer, sizeof buffer, "  0\nLINE\n  8\nshade\n 10\n%.3f\n 20\n%.3f\n 11\n%.3f\n 21\n%.3f\n", s.x1,
                      s.y1, s.x2, s.y2);
        text += buffer;
    }
    return text;
}

const std::string kSquareAt45 = hatchLines({{0, 0, 10, 10}, {2, 0, 10, 8}, {4, 0, 10, 6}, {6, 0, 10, 4}, {8, 0, 10, 2},
                                            {0, 2, 8, 10}, {0, 4, 6, 10}, {0, 6, 4, 10}, {0, 8, 2, 10}});

// The outline of the rectangle (0, 0)-(10, 5): closed, width 0.5, colour 1.
const std::string kRectangleOutline =
    "  0\nPOLYLINE\n  8\nshade\n 62\n1\n 66\n    1\n 70\n    1\n 40\n0.500\n 41\n0.500\n"
    "  0\nVERTEX\n  8\nshade\n 10\n0.000\n 20\n0.000\n  0\nVERTEX\n  8\nshade\n 10\n10.000\n 20\n0.000\n"
    "  0\nVERTEX\n  8\nshade\n 10\n10.000\n 20\n5.000\n  0\nVERTEX\n  8\nshade\n 10\n0.000\n 20\n5.000\n"
    "  0\nSEQEND\n  8\nshade\n";

struct HatchCase {
    const char* name;
    std::vector<double> xs, ys;
    double spacing, angle, outline;
    std::string expected;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const std::vector<double> kSquareX = {0, 10, 10, 0}, kSquareY = {0, 0, 10, 10};
const std::vector<double> kRectX = {0, 10, 10, 0}, kRectY = {0, 0, 5, 5};

TEST(Hatching, DrawsLinesAcrossThePolygon)
{
    const HatchCase cases[] = {
        // Vertical lines: x = 5, 7, 9 to the right of the centroid, then 3, 1; each from
        // y = 0 to 10, the ends in the order of the edges that gave them.
        {"shade-square-90", kSquareX, kSquareY, 2, 90, 0,
         hatchLines({{5, 0, 5, 10}, {7, 0, 7, 10}, {9, 0, 9, 10}, {3, 0, 3, 10}, {1, 0, 1, 10}})},
        // The line through the corner (10, 0) crosses once and ends the first pass.
        {"shade-square-45", kSquareX, kSquareY, 2, 45, 0, kSquareAt45},
        {"shade-square-225", kSquareX, kSquareY, 2, 225, 0, kSquareAt45},
        {"shade-square-405", kSquareX, kSquareY, 2, 405, 0, kSquareAt45},
        {"shade-square-negative-spacing", kSquareX, kSquareY, -2, 45, 0, kSquareAt45},
        {"shade-rectangle-outline", kRectX, kRectY, 3, 45, 0.5,
         kRectangleOutline + hatchLines({{2.5, 0, 7.5, 5}, {5.5, 0, 10, 4.5}, {8.5, 0, 10, 1.5}, {0, 0.5, 4.5, 5},
                                         {0, 3.5, 1.5, 5}})},
        // Hatches that could never end draw the outline alone: lines along x (0 or 180
        // degrees after the reduction), a spacing of 0, values that are not finite.
        {"shade-refused-angle-0", kRectX, kRectY, 3, 0, 0.5, kRectangleOutline},
        {"shade-refused-angle-180", kRectX, kRectY, 3, 180, 0.5, kRectangleOutline},
        {"shade-refused-angle-540", kRectX, kRectY, 3, 540, 0.5, kRectangleOutline},
        {"shade-refused-angle-minus-180", kRectX, kRectY, 3, -180, 0.5, kRectangleOutline},
        {"shade-refused-spacing-0", kRectX, kRectY, 0, 45, 0.5, kRectangleOutline},
        {"shade-refused-spacing-nan", kRectX, kRectY, kNaN, 45, 0.5, kRectangleOutline},
        {"shade-refused-angle-infinite", kRectX, kRectY, 3, kInf, 0.5, kRectangleOutline},
        // No vertices: the outline polyline alone, without vertices.
        {"shade-empty", {}, {}, 3, 45, 0.5,
         "  0\nPOLYLINE\n  8\nshade\n 62\n1\n 66\n    1\n 70\n    1\n 40\n0.500\n 41\n0.500\n  0\nSEQEND\n  8\nshade\n"},
    };
    for (const WriterLibrary* lib : {&zumwg(), &pexdwg()}) {
        for (const HatchCase& c : cases) {
            SCOPED_TRACE(lib->name + " " + c.name);
            std::vector<double> xs = c.xs, ys = c.ys;
            const std::string text = drawEntities(*lib, c.name, [&](const WriterLibrary& w) {
                w.shade(xs.data(), ys.data(), c.spacing, static_cast<int>(xs.size()), c.angle, c.outline);
            });
            EXPECT_EQ(text, crlf(c.expected));
        }
    }
}

// The caller's coordinates come back rounded to 0.001, halves away from zero; the
// outline was drawn from them as they came in.
TEST(Hatching, RoundsTheCallersArraysInPlace)
{
    std::vector<double> xs = {1.23456, -1.2345, 10, 0}, ys = {0, 0, 10.0004, 10};
    drawEntities(zumwg(), "shade-rounding", [&](const WriterLibrary& w) { w.shade(xs.data(), ys.data(), 2, 4, 90, 0); });
    const double roundedX[] = {1.235, -1.235, 10, 0}, roundedY[] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(xs[i], roundedX[i]);
        EXPECT_DOUBLE_EQ(ys[i], roundedY[i]);
    }
}

// Coordinates that are not finite are left as they are and nothing is hatched.
TEST(Hatching, NonFiniteCoordinatesDrawTheOutlineOnly)
{
    std::vector<double> xs = {0, 10, kNaN, 0}, ys = {0, 0, 5, 5};
    const std::string text = drawEntities(zumwg(), "shade-refused-coordinate-nan", [&](const WriterLibrary& w) {
        w.shade(xs.data(), ys.data(), 3, 4, 45, 0);
    });
    EXPECT_EQ(text, "");
    EXPECT_TRUE(std::isnan(xs[2]));
    EXPECT_EQ(xs[0], 0.0);
}

}  // namespace
