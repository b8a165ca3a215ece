// The box a sheet's drawing takes and the frame that grows to hold it.
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/text_extent.h"
#include "platform/text_codec.h"

namespace {

using zum::core::FrameSides;
using zum::core::kFrameClearance;
using zum::core::RenderedTextWidth;
using zum::core::SheetBox;
using zum::core::TakeIn;

SheetBox Box(double left, double bottom, double right, double top) {
    SheetBox box;
    box.Take(left, bottom);
    box.Take(right, top);
    return box;
}

}  // namespace

// A text's box on a sheet is as wide as the text is rendered, placed by its
// justification.
TEST(SheetBox, TakesATextByItsRenderedWidth) {
    const std::string gbk = platform::Utf8ToGbk("说明");
    struct Case {
        int justification;
        double left;
    } const cases[] = {{0, 10}, {1, 10 - 0.5 * 2 * 3.5 * 0.8}, {2, 10 - 2 * 3.5 * 0.8}};
    for (const Case& c : cases) {
        zum::core::SheetBox box;
        box.TakeText(10, 20, 3.5, 0, 0.8, gbk.c_str(), c.justification);
        EXPECT_NEAR(box.left, c.left, 1e-12) << c.justification;
        EXPECT_NEAR(box.right - box.left, RenderedTextWidth("说明", 3.5, 0.8), 1e-12) << c.justification;
        EXPECT_NEAR(box.bottom, 20, 1e-12);
        EXPECT_NEAR(box.top, 23.5, 1e-12);
    }
}

// A side moves out only where the drawing reaches past it by more than the
// reach, and then keeps the clearance; the other sides stay. The large
// sheets let a drawing touch the line (reach 0.5), the working-pit sheet
// keeps the whole clearance inside (reach -5).
TEST(TakeIn, MovesOnlyTheSidesTheDrawingReachesPast) {
    const FrameSides layout{0, 0, 800, 600};
    struct Case {
        SheetBox box;
        double reach;
        FrameSides frame;
    } const cases[] = {
        {SheetBox{}, 0.5, layout},                                  // nothing drawn
        {Box(10, 10, 790, 590), 0.5, layout},                       // well inside
        {Box(-0.5, 10, 800.5, 600.5), 0.5, layout},                 // on the line
        {Box(-0.6, 10, 790, 612), 0.5, {-5.6, 0, 800, 617}},        // past the left side and the top
        {Box(10, -20, 830, 590), 0.5, {0, -25, 835, 600}},          // past the bottom and the right side
        {Box(10, 10, 790, 590), -kFrameClearance, layout},          // the whole clearance kept
        {Box(4, 10, 790, 597), -kFrameClearance, {-1, 0, 800, 602}}, // within the clearance: moved
        {Box(5, 5, 795, 595), -kFrameClearance, layout},            // the clearance exactly
    };
    for (const Case& c : cases) {
        const FrameSides f = TakeIn(layout, c.box, c.reach);
        EXPECT_DOUBLE_EQ(f.left, c.frame.left);
        EXPECT_DOUBLE_EQ(f.bottom, c.frame.bottom);
        EXPECT_DOUBLE_EQ(f.right, c.frame.right);
        EXPECT_DOUBLE_EQ(f.top, c.frame.top);
    }
    // The large sheets' reach is the default.
    const FrameSides f = TakeIn(layout, Box(-0.6, 0, 800, 600));
    EXPECT_DOUBLE_EQ(f.left, -5.6);
}
