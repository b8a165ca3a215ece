// The main quantity table: the quantities computed from the data, the two
// table variants and their notes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/format.h"
#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kElevationLayer;
using zum::general_drawing::kQuantityLayer;
using zum::general_drawing::Quantities;
using zum::general_drawing::SheetData;

namespace {

// Shoelace area of a closed outline.
double Area(const std::vector<zum::general_drawing::Point>& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// The quantity texts (colour 2) of a table and where they stand.
std::vector<const Recorded*> QuantityTexts(const ViewRecorder& dxf) {
    std::vector<const Recorded*> found;
    for (const Recorded* r : dxf.Of(Recorded::Text, kQuantityLayer))
        if (r->colour == 2) found.push_back(r);
    return found;
}

}  // namespace

// One jacked span, slabs of 0.5 m, a 6 m span between walls of 0.6 m, 5 m
// clear, no haunches, 90 degrees and 10 m of box between the cantilevers:
// (7.2 x 1.0 + 6.0) x 10 / sin(1.57) = 132.00 m3.
TEST(Quantities, BoxConcreteOfOneSpan) {
    ViewRecorder dxf;
    SheetData d = SampleSheet(90);
    d.d2 = d.d3 = 50;
    d.l1 = 600;
    d.d4 = 60;
    d.h4 = 500;
    d.h5 = d.h7 = d.w4 = 0;
    d.w1 = 500;
    d.w2 = 600;
    d.w3 = 400;
    d.w9 = 300;
    d.w10 = 200;
    GeneralDrawing g(d, dxf.Table());
    const Quantities q = g.ComputeQuantities();
    EXPECT_NEAR(q[1], 132.0, 1e-4);
    g.DrawQuantityTableJacked(500, 559, q);
    EXPECT_EQ(QuantityTexts(dxf)[0]->text, "132.00");
}

// The box's concrete is its end face times its length: the outer outline
// less the openings that the entrance elevation draws, with their haunches
// and platforms, for one to four spans.
TEST(Quantities, BoxConcreteMatchesThePortalDrawn) {
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        ViewRecorder dxf;
        SheetData d = SampleSheet(90);
        d.n1 = spans;
        d.l2 = 500;
        d.d5 = 50;
        d.h5 = 30;
        d.m1 = 1.5;
        d.h6 = 20;
        d.m2 = 2;
        d.h7 = 15;
        d.w4 = 40;
        GeneralDrawing g(d, dxf.Table());
        double x = 0, y = 0;
        g.DrawEntranceElevationBox(x, y);
        const double s = d.drawScale;
        double inner = 0;
        double outer = 0;
        for (const Recorded* r : dxf.Of(Recorded::Polyline, kElevationLayer)) {
            if (r->closed && r->points.size() == 10) inner += Area(r->points) / (s * s);
            // The end face's outline also takes in the 20 cm above the box.
            if (r->closed && r->points.size() == 4 && outer == 0)
                outer = Area(r->points) / (s * s) - std::fabs(r->points[2].x - r->points[0].x) / s * 20;
        }
        const double lb = (d.w1 + d.w2 + d.w3 - d.w9 - d.w10) * 0.01;
        const double sinA = std::sin(90 * 0.017444444444444446);
        EXPECT_NEAR(g.ComputeQuantities()[1], (outer - inner) * 1e-4 * lb / sinA, 1e-9);
    }
}

// The quantities belong to the bridge, not to the end at which the sheet
// draws its cutting edge: with the cutting edge at either end and the
// crossing leaning either way the table prints the same figures. The fill
// wall closes the box at the cutting-edge end, so it takes that end's
// cantilever slab (w9 = 300) and tail wall (w11), never the other's (w10 =
// 150, w12 = 20): 0.6 x (3.00 / sin A + w11) x (2 x 0.6 + 5.0) m3.
TEST(Quantities, SameWhicheverEndCarriesTheCuttingEdge) {
    std::vector<std::string> first;
    for (const double a1 : {60.0, -60.0}) {
        for (const int f2 : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "a1 " << a1 << ", f2 " << f2);
            SheetData d = SampleSheet(a1);
            d.w1 = 400;
            d.w2 = 250;
            d.w9 = 300;
            d.w10 = 150;
            d.w12 = 20;
            d.f2 = f2;
            const double A = 60 * 0.017444444444444446;
            const double fillWall = 0.6 * (3.0 / std::sin(A) + d.w11 * 0.01) * (2 * 0.6 + 5.0);
            ViewRecorder dxf;
            GeneralDrawing g(d, dxf.Table());
            g.DrawSheet();
            std::vector<std::string> printed;
            for (const Recorded* r : QuantityTexts(dxf)) printed.push_back(r->text);
            ASSERT_GE(printed.size(), 4u);
            // Rows 1, 4 and 7 come first: the box, the cantilevers and tail walls, the fill wall.
            EXPECT_EQ(printed[2], platform::StrFormat("%.2lf", fillWall));
            if (first.empty()) first = printed;
            EXPECT_EQ(printed, first);
        }
    }
}

// Row 0 never prints a quantity; 0.01 or less, or a quantity that could not
// be computed, leaves its cell empty. Without jacking the table drops the
// cantilever, tail-wall and fill-wall rows and is 36 shorter.
TEST(Quantities, WhatTheTablesPrint) {
    Quantities q{};
    q[0] = 5;
    q[1] = 0.01;
    q[4] = 0.0101;
    q[7] = std::numeric_limits<double>::infinity();
    q[10] = 123.456;
    q[13] = 7;
    q[27] = 1.005e3;
    struct Case {
        bool jacked;
        std::vector<std::string> printed;
        std::vector<double> rows;   // row of each printed quantity
        double bottom;
    };
    const Case cases[] = {
        {true, {"0.01", "123.46", "7.00", "1005.00"}, {4, 10, 13, 27}, 169.8},
        {false, {"123.46", "7.00", "1005.00"}, {4, 7, 21}, 133.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jacked);
        ViewRecorder dxf;
        GeneralDrawing g(SampleSheet(-60), dxf.Table());
        if (c.jacked)
            g.DrawQuantityTableJacked(500, 559, q);
        else
            g.DrawQuantityTable(500, 559, q);
        const auto printed = QuantityTexts(dxf);
        ASSERT_EQ(printed.size(), c.printed.size());
        for (size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i]->text, c.printed[i]);
            EXPECT_NEAR(printed[i]->points[0].x, 648, 1e-9);
            EXPECT_NEAR(printed[i]->points[0].y, 559 - 7.8 - 6 * c.rows[i] + 1, 1e-9);
        }
        const Recorded& outline = *dxf.Of(Recorded::Polyline, kQuantityLayer).front();
        EXPECT_TRUE(outline.closed);
        EXPECT_NEAR(outline.points[1].y, 559 - c.bottom, 1e-9);

        const auto texts = dxf.Texts(kQuantityLayer);
        auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(has("主要工程数量表"));
        EXPECT_TRUE(has("附注:"));
        EXPECT_TRUE(has("3.本设计公路中轴线与铁路中轴线相交夹角为 60.0 度"));
        EXPECT_TRUE(has("300号豆石混凝土保护层(最薄处5cm厚)内设#8铁丝网"));
        EXPECT_EQ(has(" 8    土方"), c.jacked);
        EXPECT_EQ(has(" 6    土方"), !c.jacked);
        EXPECT_EQ(has("悬臂板"), c.jacked);
        // Four cells a row, the column heads, the title, the notes.
        EXPECT_EQ(texts.size(), (c.jacked ? 28u : 22u) * 4 + 1 + 1 + 7 + c.printed.size());
    }
}
