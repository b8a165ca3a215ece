// Section 1-1: the box cut lengthwise between two retaining walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kSectionLayer;
using zum::general_drawing::SheetData;

namespace {

// A jacked box at 60 degrees with different rail levels on the two tracks.
SheetData Section(int f2) {
    SheetData d = SampleSheet(60);
    d.f2 = f2;
    d.h3 = 460;   // 4.6 m on the right-hand track
    return d;
}

std::vector<const Recorded*> RailTexts(const ViewRecorder& dxf) {
    std::vector<const Recorded*> found;
    for (const Recorded* r : dxf.Of(Recorded::Text, kSectionLayer))
        if (r->text.rfind("轨底", 0) == 0) found.push_back(r);
    std::sort(found.begin(), found.end(),
              [](const Recorded* a, const Recorded* b) { return a->points[0].x < b->points[0].x; });
    return found;
}

}  // namespace

// The cutting edge on the right mirrors the box, except that the track on
// the left of the paper keeps the left rail level h2.
TEST(Section11, MirroredCuttingEdgeKeepsTheRailLevels) {
    ViewRecorder left, right;
    double x = 100, y = 300;
    GeneralDrawing(Section(0), left.Table()).DrawSection11Box(x, y);
    const double end = x;
    x = 100;
    GeneralDrawing(Section(1), right.Table()).DrawSection11Box(x, y);
    EXPECT_EQ(x, end);
    const double x0 = 100, x1 = end - 0.3;   // the box's two ends

    // The cut of the top slab, point for point mirrored about the box's middle.
    auto topSlab = [](const ViewRecorder& dxf) {
        for (const Recorded* r : dxf.Of(Recorded::Polyline, kSectionLayer))
            if (r->closed) return r;
        throw std::runtime_error("no slab cut");
    };
    const Recorded* a = topSlab(left);
    const Recorded* b = topSlab(right);
    ASSERT_EQ(a->points.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(b->points[i].x, x0 + x1 - a->points[i].x, 1e-9);
        EXPECT_NEAR(b->points[i].y, a->points[i].y, 1e-9);
    }

    for (const ViewRecorder* dxf : {&left, &right}) {
        const auto rails = RailTexts(*dxf);
        ASSERT_EQ(rails.size(), 2u);
        EXPECT_EQ(rails[0]->text, "轨底      4.500");
        EXPECT_EQ(rails[1]->text, "轨底      4.600");
        EXPECT_EQ(rails[0]->justification, 1);
    }
}

// Without jacking the box has no cantilever slabs and tail walls: their
// members become 0 for the rest of the sheet, their dimensions go, and the
// box is as long as the track bed across the skew.
// Of the jacked box's 20 pieces one has no length here and is not
// dimensioned.
TEST(Section11, WithoutJacking) {
    struct Case {
        int f1;
        size_t dimensions;
    };
    for (const Case c : {Case{1, 19}, Case{0, 10}}) {
        SCOPED_TRACE(c.f1);
        ViewRecorder dxf;
        SheetData d = Section(0);
        d.f1 = c.f1;
        GeneralDrawing g(d, dxf.Table());
        double x = 100, y = 300;
        g.DrawSection11Box(x, y);
        EXPECT_EQ(dxf.Of(Recorded::Dimension).size(), c.dimensions);
        const double S = std::sin(60 * 0.017444444444444446);
        const double length = 1000 / S + (c.f1 ? d.w11 + d.w12 : 0);
        // The overall length over its whole piece, printed to the centimetre.
        EXPECT_EQ(dxf.DimensionValues().front(), std::nearbyint(length));
        EXPECT_NEAR(dxf.Of(Recorded::Dimension).front()->length, length * 0.1, 1e-9);
        EXPECT_NEAR(x, 100 + (length + 3) * 0.1, 1e-9);
        if (c.f1 == 0) {
            EXPECT_EQ(g.w9, 0);
            EXPECT_EQ(g.w10, 0);
            EXPECT_EQ(g.w11, 0);
            EXPECT_EQ(g.w12, 0);
        }
    }
}

// The whole section at both signs of the angle: the joint dimensions print 3
// beside them and lie between the box and the walls, and the centre lines of the tracks
// run at least one period even over a very low box.
TEST(Section11, JointsAndCentreLines) {
    struct Case {
        double a1;
        double boxHeight;   // h4 = d2 = d3 = a third of it
        int periods;        // per track
    };
    for (const Case c : {Case{60, 610, 11}, Case{-60, 610, 11}, Case{0.5, 3, 1}, Case{-90, 3, 1}}) {
        SCOPED_TRACE(c.a1);
        ViewRecorder dxf;
        SheetData d = Section(0);
        d.a1 = c.a1;
        if (c.boxHeight < 10) d.h4 = d.d2 = d.d3 = c.boxHeight / 3;
        GeneralDrawing g(d, dxf.Table());
        double x = 100, y = 300;
        g.DrawSection11(x, y);
        EXPECT_EQ(y, 300);

        std::vector<double> joints;
        for (const Recorded* r : dxf.Of(Recorded::Dimension))
            if (std::fabs(r->length - 0.3) < 1e-12) {
                EXPECT_EQ(r->value, 3);
                // Too narrow for its value, which stands beside it.
                EXPECT_TRUE(r->beside);
                joints.push_back(r->points[0].x);
            }
        ASSERT_EQ(joints.size(), 2u);
        std::sort(joints.begin(), joints.end());
        // The box's outline seen beyond the cut runs from one joint to the other.
        const Recorded& wall = *dxf.Of(Recorded::Polyline, kSectionLayer)[c.a1 > 0 ? 7 : 4];
        ASSERT_EQ(wall.points.size(), 4u);
        EXPECT_NEAR(std::min(wall.points[0].x, wall.points[2].x), joints[0] + 0.3, 1e-9);
        EXPECT_NEAR(std::max(wall.points[0].x, wall.points[2].x), joints[1], 1e-9);

        int centreDots = 0;
        for (const Recorded* r : dxf.Of(Recorded::Line, kSectionLayer)) centreDots += r->colour == 1;
        EXPECT_EQ(centreDots, 2 * c.periods);
    }
}

// The cantilevers' thicknesses as the dialog proposes them (25 and 50 cm at
// the cutting edge, 20 and 40 at the other end) leave pieces of 2 and 2.5
// on paper, too short for their values (two figures of height 2, width
// factor 0.75, 0.77 of the height each): the pair's values go below and
// above it, never over each other.
TEST(Section11, CantileverThicknessesKeepTheirValuesApart) {
    for (int f2 : {0, 1}) {
        SCOPED_TRACE(f2);
        SheetData d = Section(f2);
        d.d6 = 25, d.d7 = 50, d.d8 = 20, d.d9 = 40;
        ViewRecorder dxf;
        double x = 100, y = 300;
        GeneralDrawing(d, dxf.Table()).DrawSection11Box(x, y);
        std::vector<const Recorded*> pairs;
        for (const Recorded* r : dxf.Of(Recorded::Dimension))
            if (std::fabs(r->angle - 90) < 1e-9 && (r->value == 25 || r->value == 20)) pairs.push_back(r);
        ASSERT_EQ(pairs.size(), 4u);
        for (const Recorded* r : pairs) {
            ASSERT_TRUE(r->beside) << r->value;
            for (const Recorded* o : pairs) {
                if (o == r || std::fabs(o->points[0].x - r->points[0].x) > 1e-9) continue;
                // Centres along the line at least one value's length apart.
                EXPECT_GT(std::fabs(o->points[1].y - r->points[1].y), 0.77 * 2 * 0.75 * 2) << r->value;
            }
        }
    }
}

// The chains along the box, 4 mm apart on paper, bound the same stretches
// where the other cantilever reaches as far as the outer track beside it
// (w10 = w2): each chain shared out its own rounding, and the cantilever
// printed 457 in one and 458 in the other at 41 degrees. At every whole
// angle from 30 to 150 and either end, wherever two chains both have a
// boundary at the same two places, what they print between them adds up
// alike.
TEST(Section11, ChainsPrintTheSameValuesOverTheSameStretch) {
    int compared = 0;
    for (int angle = 30; angle <= 150; ++angle)
        for (int f2 : {0, 1}) {
            SCOPED_TRACE(testing::Message() << angle << " degrees, end " << f2);
            SheetData d = SampleSheet(angle);
            d.f2 = f2;
            d.w10 = d.w2;
            ViewRecorder dxf;
            double x = 100, y = 300;
            GeneralDrawing(d, dxf.Table()).DrawSection11Box(x, y);
            // Each line of horizontal dimensions: the places where its
            // pieces meet, each with the sum printed from the start of its
            // run (a run ends where the next piece does not begin).
            struct Place {
                double x, sum;
                int run;
            };
            std::map<long, std::vector<std::pair<double, const Recorded*>>> lines;
            for (const Recorded* r : dxf.Of(Recorded::Dimension))
                if (std::fabs(r->angle) < 1e-9)
                    lines[std::lround(r->points[0].y * 1000)].push_back({r->points[0].x, r});
            std::vector<std::vector<Place>> places;
            for (auto& [key, pieces] : lines) {
                std::sort(pieces.begin(), pieces.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
                std::vector<Place> line;
                int run = 0;
                for (const auto& [start, r] : pieces) {
                    if (line.empty() || std::fabs(line.back().x - start) > 1e-6) line.push_back({start, 0, ++run});
                    line.push_back({start + r->length, line.back().sum + r->value, run});
                }
                places.push_back(line);
            }
            for (size_t p = 0; p < places.size(); ++p)
                for (size_t q = p + 1; q < places.size(); ++q)
                    for (const Place& a0 : places[p])
                        for (const Place& a1 : places[p])
                            for (const Place& b0 : places[q])
                                for (const Place& b1 : places[q]) {
                                    if (a0.run != a1.run || b0.run != b1.run || a1.x <= a0.x + 1e-6) continue;
                                    if (std::fabs(a0.x - b0.x) > 1e-6 || std::fabs(a1.x - b1.x) > 1e-6) continue;
                                    ++compared;
                                    EXPECT_EQ(a1.sum - a0.sum, b1.sum - b0.sum) << "from " << a0.x << " to " << a1.x;
                                }
        }
    EXPECT_GE(compared, 242);
}
