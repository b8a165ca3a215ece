// The half plan: the box between its skewed end faces and the retaining
// walls at its ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kHalfPlanLayer;
using zum::general_drawing::kTrackLineLayer;
using zum::general_drawing::Point;
using zum::general_drawing::SheetData;

namespace {

void ExpectPoint(Point got, double x, double y) {
    EXPECT_NEAR(got.x, x, 1e-3);
    EXPECT_NEAR(got.y, y, 1e-3);
}

// The box of the worked example: 70 degrees, two spans of 600 with a middle
// wall of 50, side walls of 60, tracks 300 from both shoulders and 400 apart,
// cutting edge on the right (f2 = 1) with a cantilever of 300 and a tail wall
// of 21.838, the other end 200 and 10.
SheetData WorkedExample() {
    SheetData d = SampleSheet(70);
    d.n1 = 2;
    d.l1 = 600;
    d.d5 = 50;
    d.d4 = 60;
    d.w1 = d.w2 = 300;
    d.w3 = 400;
    d.f1 = 1;
    d.f2 = 1;
    d.w9 = 300;
    d.w10 = 200;
    d.w12 = 10;
    d.w11 = 21.838;
    return d;
}

// x where a polyline through two of its points crosses the level y.
double CrossingAt(const Recorded& line, double y) {
    const Point a = line.points.front(), b = line.points.back();
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

}  // namespace

TEST(HalfPlan, BoxOfTheWorkedExample) {
    ViewRecorder dxf;
    GeneralDrawing g(WorkedExample(), dxf.Table());
    double x = 100, y = 300;
    g.DrawHalfPlanBox(x, y);
    EXPECT_NEAR(x, 209.902, 1e-3);
    EXPECT_EQ(y, 300);

    const Recorded& outline = *dxf.Of(Recorded::Polyline, kHalfPlanLayer).front();
    ASSERT_EQ(outline.points.size(), 6u);
    ExpectPoint(outline.points[0], 100.3, 300);
    ExpectPoint(outline.points[1], 100.3, 306);
    ExpectPoint(outline.points[2], 209.902, 306);
    ExpectPoint(outline.points[3], 209.902, 300);
    ExpectPoint(outline.points[4], 207.718, 300);
    ExpectPoint(outline.points[5], 230.466, 237.5);

    const auto tracks = dxf.Of(Recorded::Polyline, kTrackLineLayer);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_NEAR(CrossingAt(*tracks[0], 300), 133.225, 1e-3);
    EXPECT_NEAR(CrossingAt(*tracks[1], 300), 175.792, 1e-3);
    const auto texts = dxf.Texts(kHalfPlanLayer);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "70.00°"), texts.end());

    // With the cutting edge on the right and a1 > 0 the ends' values come out exchanged.
    EXPECT_EQ(g.w9, 200);
    EXPECT_EQ(g.w10, 300);
    EXPECT_EQ(g.w11, 10);
    EXPECT_EQ(g.w12, 21.838);
}

// A negative angle draws the same lengths with the end faces leaning the
// other way; the title lies further right by the tail walls. Without
// jacking there are no tail walls, and the anchor moves by the length
// between the end faces. Jacking adds the dimensions of the cantilever
// slabs and of the track beyond them that have a length: four here (two
// pieces of the worked example are 0 and not dimensioned).
TEST(HalfPlan, SignOfTheAngleAndJacking) {
    auto draw = [](double a1, int f1, ViewRecorder& dxf) {
        SheetData d = WorkedExample();
        d.a1 = a1;
        d.f1 = f1;
        GeneralDrawing g(d, dxf.Table());
        double x = 100, y = 300;
        g.DrawHalfPlanBox(x, y);
        return x;
    };
    ViewRecorder positive, negative, unjacked;
    draw(30, 1, positive);
    const double xNegative = draw(-30, 1, negative);
    std::vector<double> a = positive.DimensionValues(), b = negative.DimensionValues();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9);
    const double lw = 1000 / std::sin(30 * M_PI / 180);
    EXPECT_NEAR(xNegative, 100 + (3 + lw + 31.838 + 3) * 0.1, 1e-6);
    const Recorded& titleP = *positive.Of(Recorded::Text, kHalfPlanLayer).front();
    const Recorded& titleN = *negative.Of(Recorded::Text, kHalfPlanLayer).front();
    EXPECT_EQ(titleN.text, "半平面");
    EXPECT_NEAR(titleN.points[0].x - titleP.points[0].x, 31.838 * 0.1, 1e-9);

    const double xUnjacked = draw(30, 0, unjacked);
    EXPECT_NEAR(xUnjacked, 100 + (3 + lw) * 0.1, 1e-6);
    EXPECT_EQ(unjacked.Of(Recorded::Dimension).size() + 4, positive.Of(Recorded::Dimension).size());
}

// The chain across the box to its centre line: none for one span, three to
// five pieces for two to four spans, beside the haunch width. It prints the
// side and middle spans as given, and the dash-dot centre line of the box
// lies at the depth they add up to. The middle span (500) differs from the
// length between the cantilever slabs ((1000 - 500) / sin 70 = 532), so the
// one cannot stand in for the other.
TEST(HalfPlan, ChainAcrossTheBoxBySpanCount) {
    struct Case {
        int spans;
        std::vector<double> chain;   // from the centre line out to the wall's outer face
        double depth;                // of the centre line below the wall's inner face
    };
    const Case cases[] = {
        {1, {}, 300},
        {2, {25, 600, 60}, 625},
        {3, {250, 50, 600, 60}, 900},
        {4, {25, 500, 50, 600, 60}, 1175},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        ViewRecorder dxf;
        SheetData d = WorkedExample();
        d.n1 = c.spans;
        d.l2 = 500;
        d.h5 = 30;
        d.m1 = 1.5;
        GeneralDrawing g(d, dxf.Table());
        double x = 100, y = 300;
        g.DrawHalfPlanBox(x, y);
        std::vector<const Recorded*> vertical;
        for (const Recorded* r : dxf.Of(Recorded::Dimension))
            if (r->angle == 90) vertical.push_back(r);
        // The haunch width (45) stands apart; the chain reads upwards.
        std::vector<const Recorded*> chain;
        for (const Recorded* r : vertical)
            if (r->value != 45) chain.push_back(r);
        ASSERT_EQ(vertical.size(), c.chain.size() + 1);
        std::sort(chain.begin(), chain.end(),
                  [](const Recorded* a, const Recorded* b) { return a->points[0].y < b->points[0].y; });
        ASSERT_EQ(chain.size(), c.chain.size());
        for (size_t i = 0; i < chain.size(); ++i) EXPECT_NEAR(chain[i]->value, c.chain[i], 1e-9) << i;
        if (!chain.empty()) {
            EXPECT_NEAR(chain[0]->points[0].y, 300 - c.depth * 0.1, 1e-9);
        }

        // The short dashes of the centre line.
        const double yc = 300 - c.depth * 0.1;
        const auto lines = dxf.Of(Recorded::Line, kHalfPlanLayer);
        EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                                [&](const Recorded* r) {
                                    return r->colour == 1 && std::fabs(r->points[0].y - yc) < 1e-9 &&
                                           std::fabs(r->points[1].y - yc) < 1e-9;
                                }),
                  10);
    }
}

namespace {

// The retaining walls of the worked example: flare 30, front wall 300,
// wing wall 465, straight wall 350, top 50, toe 30, heel 10, front wall 250
// and wall 560 high, batter 0.4.
SheetData WallExample(double a1) {
    SheetData d = SampleSheet(a1);
    d.a2 = 30;
    d.l3 = 300;
    d.l4 = 465;
    d.l5 = 350;
    d.w5 = 50;
    d.w7 = 30;
    d.w8 = 10;
    d.h8 = 250;
    d.h9 = 560;
    d.p = 0.4;
    return d;
}

// The first eight-point closed outline of a wall: its foundation.
const Recorded& Foundation(const ViewRecorder& dxf) {
    for (const Recorded* r : dxf.Of(Recorded::Polyline, kHalfPlanLayer))
        if (r->closed && r->points.size() == 8) return *r;
    throw std::runtime_error("no foundation");
}

}  // namespace

TEST(HalfPlanWalls, WorkedExample) {
    // The square front wall drawn last (a1 > 0): 3 cm of joint right of the anchor.
    ViewRecorder square;
    GeneralDrawing gs(WallExample(70), square.Table());
    double x = 100, y = 300;
    gs.DrawHalfPlanLeft(x, y);
    ExpectPoint({x, y}, 100.3, 300);
    const Recorded& fs = Foundation(square);
    ExpectPoint(fs.points[0], 100.3, 297);
    ExpectPoint(fs.points[3], 100.3 + 84.5, 297 + 60.8468);
    EXPECT_NEAR(fs.points[6].x, 100.3 + 27.3902, 1e-4);

    // The skewed front wall drawn last (a1 <= 0).
    ViewRecorder skewed;
    GeneralDrawing gk(WallExample(-70), skewed.Table());
    x = 100, y = 300;
    gk.DrawHalfPlanRight(x, y);
    ExpectPoint({x, y}, 100, 297);
    const Recorded& fk = Foundation(skewed);
    ExpectPoint(fk.points[0], 100, 297);
    ExpectPoint(fk.points[3], 195.580, 356.760);
    EXPECT_NEAR(fk.points[6].x, 100 + 27.3902, 1e-4);

    // The joint lies between the box and the wall: right of the anchor for
    // the square front (which adds it), left of it for the skewed one (the
    // box before it has added it).
    for (const auto& [dxf, start] : {std::pair{&square, 100.0}, std::pair{&skewed, 99.7}}) {
        const auto dims = dxf->Of(Recorded::Dimension);
        const auto joint = std::find_if(dims.begin(), dims.end(), [](const Recorded* r) { return r->value == 3; });
        ASSERT_NE(joint, dims.end());
        EXPECT_NEAR((*joint)->points[0].x, start, 1e-9);
        EXPECT_NEAR((*joint)->length, 0.3, 1e-9);
    }
}

// At 90 degrees the skewed front wall has the square one's outlines, but
// keeps its own dimensions and draws no lines at the wall's far end.
TEST(HalfPlanWalls, SquareCrossingGivesTheSameOutlines) {
    ViewRecorder square, skewed;
    double x = 100, y = 300;
    GeneralDrawing(WallExample(-90), square.Table()).DrawHalfPlanLeft(x, y);   // square front drawn first
    x = 100, y = 300;
    GeneralDrawing(WallExample(90), skewed.Table()).DrawHalfPlanRight(x, y);   // skewed front drawn first
    const auto a = square.Of(Recorded::Polyline), b = skewed.Of(Recorded::Polyline);
    ASSERT_EQ(a.size(), 7u);
    ASSERT_EQ(b.size(), 5u);
    for (size_t i = 0; i < 3; ++i)   // foundation, coping, base
        for (size_t k = 0; k < 8; ++k) ExpectPoint(b[i]->points[k], a[i]->points[k].x, a[i]->points[k].y - 3);
}

// Without flare the wing wall's offset l4 tan a2 is 0 and its dimension is
// left out of both walls; the skewed wall also leaves out the foundation's
// corner offset, and the next dimension still starts at the toe.
TEST(HalfPlanWalls, NoFlare) {
    for (const bool squareFront : {true, false}) {
        SCOPED_TRACE(squareFront);
        size_t counts[2];
        for (int flare : {0, 1}) {
            ViewRecorder dxf;
            SheetData d = WallExample(-70);
            d.a2 = flare ? 30 : 0;
            GeneralDrawing g(d, dxf.Table());
            double x = 100, y = 300;
            if (squareFront)
                g.DrawHalfPlanLeft(x, y);
            else
                g.DrawHalfPlanRight(x, y);
            counts[flare] = dxf.Of(Recorded::Dimension).size();
            if (!squareFront && !flare) {
                // Two vertical dimensions from the toe line up to the far end
                // (329.136, printing 329).
                const auto dims = dxf.Of(Recorded::Dimension);
                EXPECT_EQ(std::count_if(dims.begin(), dims.end(),
                                        [](const Recorded* r) {
                                            return r->angle == 90 && std::fabs(r->points[0].y - 297) < 1e-9 &&
                                                   std::fabs(r->length - 32.9136) < 1e-4 && r->value == 329;
                                        }),
                          2);
            }
        }
        EXPECT_EQ(counts[1] - counts[0], squareFront ? 1u : 2u);
    }
}

// The whole group: the box lies between the two joints, and the group hands
// on the anchor after the second wall whatever the sign of the angle.
TEST(HalfPlan, GroupPlacesTheBoxBetweenTheJoints) {
    for (double a1 : {70.0, -70.0}) {
        SCOPED_TRACE(a1);
        ViewRecorder dxf;
        SheetData d = WorkedExample();
        d.a1 = a1;
        GeneralDrawing g(d, dxf.Table());
        double x = 100, y = 300;
        g.DrawHalfPlan(x, y);
        const double lb = 1000 / std::sin(70 * M_PI / 180) + 31.838;
        EXPECT_NEAR(x, 100 + (lb + 6) * 0.1, 1e-6);
        EXPECT_EQ(y, 300);
        std::vector<double> joints;
        for (const Recorded* r : dxf.Of(Recorded::Dimension))
            if (r->value == 3) joints.push_back(r->points[0].x);
        std::sort(joints.begin(), joints.end());
        ASSERT_EQ(joints.size(), 2u);
        EXPECT_NEAR(joints[0], 100, 1e-9);
        EXPECT_NEAR(joints[1], 100 + (3 + lb) * 0.1, 1e-6);
    }
}
