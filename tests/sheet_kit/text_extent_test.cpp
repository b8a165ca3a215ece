// How wide a text is rendered: one rule, whether the text is in UTF-8 or in
// GBK as the writer takes it; whether a line comes near a label.
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_kit/text_extent.h"
#include "platform/text_codec.h"

namespace {

using zum::core::kRenderedFigureWidth;
using zum::core::RenderedGbkTextWidth;
using zum::core::RenderedTextWidth;

}  // namespace

// A figure is 0.772 of the height, any other single-byte character its own
// advance, a character that GBK writes in two bytes (Chinese, the diameter's
// sign, a Greek letter) a full height, but the degree sign (0.600) its own
// advance as the small font sets it, written as "°" or as "%%d"; the width
// factor scales all.
TEST(RenderedTextWidth, LettersByTheirAdvancesAndTwoByteCharactersBySquares) {
    struct Case {
        const char* text;
        double cells;
    } const cases[] = {
        {"", 0},
        {"7199", 4 * kRenderedFigureWidth},
        {"框架桥中心线", 6},
        {"N 219 \xCF\x86" "10 D", 1.021 + 2 * 0.364 + 5 * kRenderedFigureWidth + 0.364 + 1 + 0.958},  // "φ"
        {"\xCE\xB1=45\xC2\xB0", 1 + 0.772 + 2 * kRenderedFigureWidth + 0.6},                         // "α=45°"
        {"\xCE\xB1=45%%d", 1 + 0.772 + 2 * kRenderedFigureWidth + 0.6},
        {"钢筋含量:84.0kg/M", 4 + 0.375 + 2 * kRenderedFigureWidth + 0.375 + kRenderedFigureWidth + 0.695 + 0.726 + 0.523 + 1.219},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RenderedTextWidth(c.text, 3.5, 0.8), c.cells * 3.5 * 0.8, 1e-12) << c.text;
        EXPECT_NEAR(RenderedTextWidth(c.text, 2, 1), c.cells * 2, 1e-12) << c.text;
    }
}

// The text the writer takes in GBK runs exactly as wide as the same text in
// UTF-8, so that a sheet's frame and its labels' clearances agree.
TEST(RenderedTextWidth, GbkAndUtf8FormsAgree) {
    for (const std::string text :
         {"1:1.5", "框架桥中心线", "±0.000", "N 202 \xCE\xA6" "12 S", "5 + 33X20=660 + 1", "钢筋总重量:1234 kg", "\xCE\xB1=121\xC2\xB0"}) {
        const std::string gbk = platform::Utf8ToGbk(text);
        ASSERT_NE(gbk.size(), 0u) << text;
        EXPECT_EQ(RenderedGbkTextWidth(gbk.c_str(), 2.5, 0.7), RenderedTextWidth(text, 2.5, 0.7)) << text;
    }
    // A lead byte without its second byte counts as a figure.
    EXPECT_EQ(RenderedGbkTextWidth("12\xB0", 1, 1), 3 * kRenderedFigureWidth);
}

// A segment is near a box when any part of it lies within the margin.
TEST(SegmentNearBox, AnyPartWithinTheMargin) {
    struct Case {
        double ax, ay, bx, by;
        bool near;
    } const cases[] = {
        {-5, 1, 15, 1, true},     // through the box
        {-5, 2.2, 15, 2.2, true}, // above, within the margin
        {-5, 2.6, 15, 2.6, false},// above, beyond it
        {-5, -5, -0.1, 0, true},  // ends in the margin at a corner
        {12, -5, 12, 5, false},   // beside
        {-5, 7, 7, -5, true},     // across a corner
        {1, 1, 1, 1, true},       // a point inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(zum::core::SegmentNearBox(c.ax, c.ay, c.bx, c.by, 0, 0, 10, 2, 0.5), c.near)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
}
