// The sheet: where the views, the frames, the quantity table and the title
// block go, and which data cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "general_drawing/write_general_drawing.h"
#include "tests/general_drawing/view_recorder.h"

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::kQuantityLayer;
using zum::general_drawing::kTitleLayer;
using zum::general_drawing::SheetData;

namespace {

struct Sheet {
    double outerLeft, innerLeft, right;   // the frames; right is the views' right end
    double tableLeft;
    double titleRight;
};

Sheet DrawSheet(const SheetData& data, ViewRecorder& dxf) {
    GeneralDrawing(data, dxf.Table()).DrawSheet();
    const auto frames = dxf.Of(Recorded::Polyline, kTitleLayer);
    Sheet s{};
    s.outerLeft = frames[0]->points[0].x;
    s.innerLeft = frames[1]->points[0].x;
    s.right = frames[0]->points[2].x - 360;
    EXPECT_NEAR(frames[1]->points[2].x, s.right + 350, 1e-9);
    s.tableLeft = dxf.Of(Recorded::Polyline, kQuantityLayer).front()->points[0].x;
    s.titleRight = frames[2]->points[0].x;   // the title block's outline starts at its lower right
    return s;
}

}  // namespace

// The frames always start at 80 and 100; a wider bridge moves their right
// sides, the quantity table and the title block to the right, for both signs
// of the angle and with or without jacking.
TEST(SheetLayout, FramesTableAndTitleFollowTheViews) {
    for (double a1 : {60.0, -60.0, 90.0}) {
        for (int f1 : {1, 0}) {
            SCOPED_TRACE(testing::Message() << a1 << " f1 " << f1);
            double rights[2];
            for (int wide : {0, 1}) {
                ViewRecorder dxf;
                SheetData d = SampleSheet(a1);
                d.f1 = f1;
                d.w3 += wide * 400;
                const Sheet s = DrawSheet(d, dxf);
                EXPECT_EQ(s.outerLeft, 80);
                EXPECT_EQ(s.innerLeft, 100);
                EXPECT_NEAR(s.tableLeft, s.right + 110, 1e-9);
                EXPECT_NEAR(s.titleRight, s.right + 350, 1e-9);
                rights[wide] = s.right;
            }
            EXPECT_GT(rights[1], rights[0]);
        }
    }
}

// Views that reach past the frames the layout gives move the frames out to
// take them in: 30 m of fill puts the rail levels over the top, front walls
// 30 m long the half plan under the bottom, a box as wide as the widest
// track bed and 5 m of foundation section 1-1 over the top. Every point
// drawn then lies inside the outer frame, the title block keeps to the inner
// frame's lower right corner and the quantity table to 110 right of the
// views' right end; the ordinary sheet keeps its frames where the layout
// puts them.
TEST(SheetLayout, FramesGrowToHoldTheViews) {
    struct Case {
        const char* what;
        void (*change)(SheetData&);
        bool grows;
    };
    const Case cases[] = {
        {"ordinary", [](SheetData&) {}, false},
        {"30 m of fill", [](SheetData& d) { d.d1 = 3000; }, true},
        {"front walls of 30 m", [](SheetData& d) { d.l3 = 3000; }, true},
        {"foundations of 5 m", [](SheetData& d) { d.h10 = 500; }, true},
    };
    for (const double a1 : {60.0, -60.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << a1);
            SheetData d = SampleSheet(a1);
            c.change(d);
            ViewRecorder dxf;
            const Sheet s = DrawSheet(d, dxf);
            const auto frames = dxf.Of(Recorded::Polyline, kTitleLayer);
            const auto& outer = frames[0]->points;
            const auto& inner = frames[1]->points;
            const double left = outer[0].x, top = outer[0].y, bottom = outer[1].y, right = outer[2].x;
            EXPECT_EQ(left == 80 && bottom == 180 && top == 600, !c.grows);
            EXPECT_NEAR(inner[0].x, left + 20, 1e-9);
            EXPECT_NEAR(inner[1].y, bottom + 10, 1e-9);
            EXPECT_NEAR(s.tableLeft, s.right + 110, 1e-9);
            EXPECT_NEAR(s.titleRight, s.right + 350, 1e-9);
            EXPECT_NEAR(frames[2]->points[0].y, inner[1].y, 1e-9);   // the title block's lower right corner
            for (const Recorded& r : dxf.entities)
                for (const zum::general_drawing::Point& p : r.points)
                    EXPECT_TRUE(p.x >= left && p.x <= right && p.y >= bottom && p.y <= top)
                        << r.layer << " at " << p.x << ", " << p.y;
        }
}

// The title block in the inner frame's lower right corner.
TEST(SheetLayout, TitleBlock) {
    ViewRecorder dxf;
    GeneralDrawing(SampleSheet(90), dxf.Table()).DrawTitleBlock(1000, 190);
    const std::vector<std::string> expected = {
        "      年     月    日", "第      张 共      张", "比    例  1 : 100", "图    号", "工 程 号",
        "总(副总)工程师", "审        定", "审        核", "专业设计负责人", "复        核", "设        计"};
    EXPECT_EQ(dxf.Texts(kTitleLayer), expected);
    const Recorded& outline = *dxf.Of(Recorded::Polyline, kTitleLayer).front();
    EXPECT_TRUE(outline.closed);
    EXPECT_EQ(outline.colour, 5);
    EXPECT_NEAR(outline.points[2].x, 820, 1e-9);
    EXPECT_NEAR(outline.points[2].y, 230, 1e-9);
    EXPECT_NEAR(dxf.Of(Recorded::Text, kTitleLayer)[10]->points[0].y, 191 + 6.66 * 5, 1e-9);
}

// Data the views would divide by zero with, or take no direction from, are
// refused before anything is drawn.
TEST(SheetLayout, UndrawableData) {
    struct Case {
        const char* what;
        void (*change)(SheetData&);
        std::string reason;
    };
    const Case cases[] = {
        {"drawable", [](SheetData&) {}, ""},
        {"no spans", [](SheetData& d) { d.n1 = 0; }, "孔数n1应为1至4"},
        {"five spans", [](SheetData& d) { d.n1 = 5; }, "孔数n1应为1至4"},
        {"no crossing angle", [](SheetData& d) { d.a1 = 0; }, "角度a1不能为0或180度"},
        {"straight angle", [](SheetData& d) { d.a1 = -180; }, "角度a1不能为0或180度"},
        {"beyond a straight angle", [](SheetData& d) { d.a1 = 200; }, "角度a1应小于180度"},
        {"flare of 90", [](SheetData& d) { d.a2 = 90; }, "外撇角a2应小于90度"},
        {"flare as the crossing", [](SheetData& d) { d.a1 = -60, d.a2 = 60; }, "外撇角a2不能等于角度a1"},
        {"flare as the obtuse crossing's supplement",
         [](SheetData& d) {
             d.a1 = -60, d.a2 = 60;
             d.obtuse = true;
         },
         "外撇角a2不能等于角度a1的补角"},
        {"no toe and heel", [](SheetData& d) { d.w7 = d.w8 = 0; }, "前襟边w7与后襟边w8不能同时为0"},
        {"no heel", [](SheetData& d) { d.w8 = 0; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetData d = SampleSheet(60);
        c.change(d);
        EXPECT_EQ(zum::general_drawing::UndrawableReason(d), c.reason);
    }
}
