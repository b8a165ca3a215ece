// The entrance elevation: the portal of the box with a retaining wall in
// elevation on each side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kElevationLayer;
using zum::general_drawing::SheetData;

namespace {

// A box of one to four cells: edge spans 600, middle spans 500, middle
// walls 50, haunches 30 x 1.5 at the edge spans and 20 x 2 in between.
SheetData Portal(int spans) {
    SheetData d = SampleSheet(60);
    d.n1 = spans;
    d.l2 = 500;
    d.d5 = 50;
    d.h5 = 30;
    d.m1 = 1.5;
    d.h6 = 20;
    d.m2 = 2;
    d.h7 = 15;
    d.w4 = 40;
    return d;
}

// The closed ten-point outlines of the openings, left to right.
std::vector<const Recorded*> Openings(const ViewRecorder& dxf) {
    std::vector<const Recorded*> found;
    for (const Recorded* r : dxf.Of(Recorded::Polyline, kElevationLayer))
        if (r->closed && r->points.size() == 10) found.push_back(r);
    return found;
}

}  // namespace

// One opening per span; the edge spans carry the edge-span haunch, the ones
// between them the middle-span haunch. The width chain has three pieces for
// one span; a middle wall of 0 is not dimensioned.
TEST(EntranceElevation, OpeningsAndWidthChain) {
    struct Case {
        int spans;
        double d5;
        size_t chain;
        std::vector<double> haunches;
    };
    const Case cases[] = {
        {1, 50, 3, {30}},
        {2, 50, 5, {30, 30}},
        {3, 50, 7, {30, 20, 30}},
        {4, 50, 9, {30, 20, 20, 30}},
        {4, 0, 6, {30, 20, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, d5 " << c.d5);
        ViewRecorder dxf;
        SheetData d = Portal(c.spans);
        d.d5 = c.d5;
        double x = 100, y = 300;
        GeneralDrawing(d, dxf.Table()).DrawEntranceElevationBox(x, y);
        const auto openings = Openings(dxf);
        ASSERT_EQ(openings.size(), c.haunches.size());
        const double zU = -20 - d.d2;
        for (size_t i = 0; i < openings.size(); ++i)
            EXPECT_NEAR(openings[i]->points[1].y, 300 + (zU - c.haunches[i]) * 0.1, 1e-9) << i;

        const double chainY = 300 + (-10 - (d.d3 + d.d6 + d.h4) / 2) * 0.1;
        const auto dims = dxf.Of(Recorded::Dimension);
        EXPECT_EQ(static_cast<size_t>(std::count_if(dims.begin(), dims.end(),
                                                    [&](const Recorded* r) {
                                                        return r->angle == 0 && std::fabs(r->points[0].y - chainY) < 1e-9;
                                                    })),
                  c.chain);
    }
}

// Platforms of 1 cm or less get no width dimension, cell by cell; without
// jacking there is no cantilever line under the top; each half of the
// overall width prints the whole width over a "2".
TEST(EntranceElevation, PlatformsCantileverAndHalfWidths) {
    auto draw = [](double w4, int f1, ViewRecorder& dxf) {
        SheetData d = Portal(3);
        d.w4 = w4;
        d.f1 = f1;
        double x = 100, y = 300;
        GeneralDrawing(d, dxf.Table()).DrawEntranceElevationBox(x, y);
    };
    ViewRecorder wide, narrow, unjacked;
    draw(1.5, 1, wide);
    draw(1, 1, narrow);
    draw(1.5, 0, unjacked);
    EXPECT_EQ(wide.Of(Recorded::Dimension).size(), narrow.Of(Recorded::Dimension).size() + 2 * 3);

    auto horizontalLines = [](const ViewRecorder& dxf) {
        int n = 0;
        for (const Recorded* r : dxf.Of(Recorded::Polyline, kElevationLayer))
            n += r->points.size() == 2 && r->points[0].y == r->points[1].y && r->colour == 5;
        return n;
    };
    EXPECT_EQ(horizontalLines(wide), 3);
    EXPECT_EQ(horizontalLines(unjacked), 2);

    const SheetData d = Portal(3);
    const double bo = 2 * d.l1 + d.l2 + 2 * d.d5 + 2 * d.d4;
    const auto values = wide.DimensionValues();
    EXPECT_EQ(std::count(values.begin(), values.end(), bo), 2);
    const auto texts = wide.Texts(kElevationLayer);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 2);
}

// Whatever the sign of the angle, the road faces of the two walls line up
// with the inner faces of the box's side walls, and the walls' hidden lines
// go to the hidden layer.
TEST(EntranceElevation, WallsLineUpWithThePortal) {
    for (double a1 : {60.0, 0.0, -60.0}) {
        SCOPED_TRACE(a1);
        ViewRecorder dxf;
        SheetData d = Portal(2);
        d.a1 = a1;
        d.a2 = 20;
        double x = 100, y = 300;
        GeneralDrawing(d, dxf.Table()).DrawEntranceElevation(x, y);

        double left = 1e9, right = -1e9;
        for (const Recorded* r : Openings(dxf))
            for (const auto& p : r->points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
        // The road faces: vertical lines of the walls, h9 - 50 long.
        std::vector<double> faces;
        for (const Recorded* r : dxf.Of(Recorded::Polyline, kElevationLayer))
            if (r->colour == 3 && r->points.size() == 2 && r->points[0].x == r->points[1].x &&
                std::fabs(r->points[1].y - r->points[0].y - (d.h9 - 50) * 0.1) < 1e-9)
                faces.push_back(r->points[0].x);
        std::sort(faces.begin(), faces.end());
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_NEAR(faces[0], left, 1e-9);
        EXPECT_NEAR(faces[1], right, 1e-9);
        EXPECT_EQ(dxf.Of(Recorded::Polyline, zum::general_drawing::kHiddenLayer).size(), 4u);
    }
}

// A bottom slab without bosses (A3 = B3 = 0) gets no boss dimensions: no
// dimension of 0 more than the same box with bosses prints; with bosses
// their four chain pieces and two heights are there in every opening.
TEST(EntranceElevation, BossDimensionsOnlyWhereThereAreBosses) {
    for (int spans : {1, 2, 4}) {
        SCOPED_TRACE(spans);
        ViewRecorder without, with;
        SheetData d = Portal(spans);
        double x = 100, y = 300;
        GeneralDrawing(d, with.Table()).DrawEntranceElevation(x, y);
        d.h7 = 0;
        d.w4 = 0;
        x = 100, y = 300;
        GeneralDrawing(d, without.Table()).DrawEntranceElevation(x, y);
        const std::vector<double> none = without.DimensionValues(), bossed = with.DimensionValues();
        EXPECT_EQ(std::count(none.begin(), none.end(), 0.0), std::count(bossed.begin(), bossed.end(), 0.0));
        EXPECT_EQ(bossed.size() - none.size(), 6u * spans);
    }
}
