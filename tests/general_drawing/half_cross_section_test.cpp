// The half box cross-section: the skew half on the left, the square half on
// the right, meeting at the box's centre line.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kCrossSectionLayer;
using zum::general_drawing::SheetData;

namespace {

// Two spans of 600 between side walls of 60 and a middle wall of 50; slabs
// 50 and 60 and a clear height of 540, so that the box is 650 high.
SheetData TwoSpans(double a1) {
    SheetData d = SampleSheet(a1);
    d.n1 = 2;
    d.d4 = 60;
    d.l1 = 600;
    d.d5 = 50;
    d.h4 = 540;
    d.h5 = 30;
    d.m1 = 1.5;
    d.h7 = 15;
    d.w4 = 40;
    return d;
}

struct Drawn {
    ViewRecorder dxf;
    const Recorded* leftHalf = nullptr;    // the half-width dimensions
    const Recorded* rightHalf = nullptr;
};

void Draw(double a1, Drawn& out) {
    double x = 100, y = 300;
    GeneralDrawing(TwoSpans(a1), out.dxf.Table()).DrawHalfCrossSection(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 300);
    const double y5 = 300 - (650 + 100) * 0.1;
    for (const Recorded* r : out.dxf.Of(Recorded::Dimension))
        if (std::fabs(r->points[0].y - y5) < 1e-9) (r->points[0].x == 100 ? out.leftHalf : out.rightHalf) = r;
}

}  // namespace

// At 60 degrees the left half is 685 / sin 60 wide and prints the whole skew
// width 1582 (twice its half 790.97 rounded once, as the chain above it adds
// up to), the right half 68.5 wide prints 1370; at 90 both are alike.
TEST(HalfCrossSection, HalfWidths) {
    struct Case {
        double a1;
        double leftLength, leftValue;
    };
    for (const Case c : {Case{60, 79.097, 1582}, Case{90, 68.5, 1370}}) {
        SCOPED_TRACE(c.a1);
        Drawn d;
        Draw(c.a1, d);
        ASSERT_TRUE(d.leftHalf && d.rightHalf);
        EXPECT_NEAR(d.leftHalf->length, c.leftLength, 1e-3);
        EXPECT_EQ(d.leftHalf->value, c.leftValue);
        EXPECT_NEAR(d.rightHalf->length, 68.5, 1e-9);
        EXPECT_NEAR(d.rightHalf->value, 1370, 1e-9);
        EXPECT_NEAR(d.rightHalf->points[0].x, 100 + c.leftLength, 1e-3);
    }
}

// A box 650 high has twelve periods in its centre line; a negative angle
// draws exactly as the positive one.
TEST(HalfCrossSection, CentreLineAndSignOfTheAngle) {
    Drawn positive, negative;
    Draw(60, positive);
    Draw(-60, negative);
    int dots = 0;
    for (const Recorded* r : positive.dxf.Of(Recorded::Line, kCrossSectionLayer)) dots += r->colour == 1;
    EXPECT_EQ(dots, 12);

    ASSERT_EQ(positive.dxf.entities.size(), negative.dxf.entities.size());
    for (size_t i = 0; i < positive.dxf.entities.size(); ++i) {
        const Recorded& a = positive.dxf.entities[i];
        const Recorded& b = negative.dxf.entities[i];
        EXPECT_EQ(a.kind, b.kind);
        ASSERT_EQ(a.points.size(), b.points.size());
        for (size_t k = 0; k < a.points.size(); ++k) {
            EXPECT_EQ(a.points[k].x, b.points[k].x);
            EXPECT_EQ(a.points[k].y, b.points[k].y);
        }
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.text, b.text);
    }
}

// The cells: one outline each; the middle walls hatched between them with
// the haunches of the cells beside them. Platforms of 1 cm or less get no
// width dimensions.
TEST(HalfCrossSection, CellsWallsAndPlatforms) {
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        size_t dims[2];
        for (int narrow : {0, 1}) {
            ViewRecorder dxf;
            SheetData d = TwoSpans(60);
            d.n1 = spans;
            d.l2 = 500;
            d.h6 = 20;
            d.m2 = 2;
            d.w4 = narrow ? 1 : 40;
            double x = 100, y = 300;
            GeneralDrawing(d, dxf.Table()).DrawHalfCrossSection(x, y);
            size_t cells = 0;
            for (const Recorded* r : dxf.Of(Recorded::Polyline, kCrossSectionLayer))
                cells += r->closed && r->points.size() == 10;
            EXPECT_EQ(cells, static_cast<size_t>(spans));
            // Top and bottom slab, two side walls, the middle walls.
            EXPECT_EQ(dxf.Of(Recorded::Hatch).size(), 4u + spans - 1);
            dims[narrow] = dxf.Of(Recorded::Dimension).size();
        }
        EXPECT_EQ(dims[0] - dims[1], 2u * spans);
    }
}

// A platform and a slope of 10 cm at each bottom corner are 1 wide on paper,
// too narrow for their values: the slope's value stands beside its piece
// inside the cell; the platform's, with the wall behind it and the slope's
// value beyond, is lifted off its piece past the ends of its extension
// lines, where they cross it no more, and set to the cell's side of its
// leader, where the wall's face no longer runs through it either; and the
// slope's height prints above it. Square to the box, the cells' inner
// faces stand at 106, 166, 171 and 231.
TEST(HalfCrossSection, NarrowCornerValuesStandInTheCell) {
    ViewRecorder dxf;
    SheetData d = TwoSpans(90);
    d.w4 = 10;
    d.h7 = 10;
    double x = 100, y = 300;
    GeneralDrawing(d, dxf.Table()).DrawHalfCrossSection(x, y);
    const double cells[][2] = {{106, 166}, {171, 231}};
    int beside = 0, over = 0, above = 0, lifted = 0;
    for (const Recorded* r : dxf.Of(Recorded::Dimension)) {
        if (std::fabs(r->length - 1) > 1e-9 || std::fabs(r->value - 10) > 1e-9) continue;
        if (!r->beside) {
            ++over;
            continue;
        }
        const zum::general_drawing::Point start = r->points[0], value = r->points[1];
        bool inCell = false;
        if (std::fabs(r->angle) < 1e-9 && std::fabs(value.y - start.y) >= 2.3 - 1e-9) {
            ++lifted;
            // The box of "10" (2.316 wide) wholly inside a cell.
            for (const auto& cell : cells) inCell = inCell || (value.x > cell[0] + 1.158 && value.x < cell[1] - 1.158);
            EXPECT_TRUE(inCell) << value.x;
            continue;
        }
        if (std::fabs(r->angle - 90) < 1e-9) {
            ++above;
            EXPECT_GT(value.y, start.y + 1 + 1.2);
            continue;
        }
        ++beside;
        // Clear of its piece and of the ticks, and inside a cell.
        EXPECT_TRUE(value.x > start.x + 1 + 1.2 || value.x < start.x - 1.2) << value.x;
        for (const auto& cell : cells) inCell = inCell || (value.x > cell[0] + 2 && value.x < cell[1] - 2);
        EXPECT_TRUE(inCell) << value.x;
    }
    EXPECT_EQ(beside, 4);
    EXPECT_EQ(over, 0);
    EXPECT_EQ(lifted, 4);
    EXPECT_EQ(above, 4);
}

// At the sharpest crossings (30 and 31 degrees and their mirrors 149 and
// 150) the side wall of 70 across the skew is 35 or 36 square to the box,
// too narrow for its value: the value of the right wall goes back over the
// cell, clear of the heights 40 cm beyond the right face. Every value of the
// view stays clear of every other, boxed as the sheet lays it out (height
// 2, width factor 0.75, a digit 0.77 of the height wide: the advance of the
// font the sheets are rendered in), boxes allowed to overlap by 0.1 of the
// height (the read-back's tolerance).
TEST(HalfCrossSection, WallValuesClearOfTheHeightsAtSharpCrossings) {
    struct Box {
        double x0, y0, x1, y1;
        std::string text;
    };
    for (const double a1 : {30.0, 31.0, 149.0, 150.0}) {
        SCOPED_TRACE(a1);
        ViewRecorder dxf;
        SheetData d = TwoSpans(a1);
        d.d4 = std::round(70 * std::sin(a1 * 3.14159265358979 / 180));
        double x = 100, y = 300;
        GeneralDrawing(d, dxf.Table()).DrawHalfCrossSection(x, y);
        std::vector<Box> boxes;
        for (const Recorded* r : dxf.Of(Recorded::Dimension)) {
            const std::string text = std::to_string(static_cast<long>(std::lround(r->value)));
            const double along = 0.77 * 2 * 0.75 * static_cast<double>(text.size());
            const bool up = std::fabs(r->angle - 90) < 1e-9;
            // The value's centre on its baseline, 0.5 off the line (left of
            // an upward one), 0.3 before the middle unless it stands beside.
            zum::general_drawing::Point c = r->beside ? r->points[1]
                                            : up ? zum::general_drawing::Point{r->points[0].x - 0.5,
                                                                              r->points[0].y + r->length / 2 - 0.3}
                                                 : zum::general_drawing::Point{r->points[0].x + r->length / 2 - 0.3,
                                                                              r->points[0].y + 0.5};
            if (up)
                boxes.push_back({c.x - 2, c.y - along / 2, c.x, c.y + along / 2, text});
            else
                boxes.push_back({c.x - along / 2, c.y, c.x + along / 2, c.y + 2, text});
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                const double m = 0.1 * 2;
                const bool apart = a.x1 - m <= b.x0 + m || b.x1 - m <= a.x0 + m || a.y1 - m <= b.y0 + m ||
                                   b.y1 - m <= a.y0 + m;
                EXPECT_TRUE(apart) << a.text << " at (" << a.x0 << ", " << a.y0 << ") and " << b.text << " at ("
                                   << b.x0 << ", " << b.y0 << ")";
            }
    }
}
