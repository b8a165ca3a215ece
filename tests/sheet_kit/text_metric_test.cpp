// One metric per letter in its two forms, read from the advances measured
// from the font the sheets are rendered with.
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/text_metric.h"

namespace {

using zum::core::LetterCells;
using zum::core::TextForm;
using zum::core::TextWidth;

}  // namespace

// Advances WenQuanYi Micro Hei gives, in heights of its capitals (as
// scripts/render-dxf sets a single-byte character): a figure 0.772, "W"
// 1.238, "i" 0.362, a space 0.364, the degree sign 0.600, "φ" 0.978 and a
// Chinese character 1.401. Rendered, a character GBK writes in two bytes
// takes a square cell instead, but the degree, plus-minus and diameter
// signs the control codes print keep their own advance.
TEST(TextMetric, LettersByTheFontsAdvances) {
    struct Case {
        const char* what;
        char32_t c;
        double rendered, trueType;
    } const cases[] = {
        {"figure", U'7', 0.772, 0.772},     {"W", U'W', 1.238, 1.238},
        {"i", U'i', 0.362, 0.362},          {"space", U' ', 0.364, 0.364},
        {"degree", U'\u00B0', 0.6, 0.6},    {"phi", U'\u03C6', 1.0, 0.978},
        {"Chinese", U'\u56FD', 1.0, 1.401}, {"another Chinese", U'\u6846', 1.0, 1.401},
        {"a Greek letter not measured", U'\u03B2', 1.0, 0.772},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(LetterCells(c.c, TextForm::kRendered), c.rendered);
        EXPECT_DOUBLE_EQ(LetterCells(c.c, TextForm::kTrueType), c.trueType);
    }
}

// A text runs as the sum of its letters times the height and the width
// factor, its UTF-8 read character by character.
TEST(TextMetric, TextsAsTheSumOfTheirLetters) {
    struct Case {
        const char* text;
        double rendered, trueType;
    } const cases[] = {
        {"", 0, 0},
        {"N1", 1.021 + 0.772, 1.021 + 0.772},
        {"\xCF\x86" "12", 1 + 2 * 0.772, 0.978 + 2 * 0.772},  // "φ12"
        {"45\xC2\xB0", 2 * 0.772 + 0.6, 2 * 0.772 + 0.6},      // "45°"
        {"\xE6\xA1\x86\xE6\x9E\xB6", 2, 2 * 1.401},            // "框架"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(TextWidth(c.text, 3.5, 0.8, TextForm::kRendered), c.rendered * 3.5 * 0.8, 1e-12);
        EXPECT_NEAR(TextWidth(c.text, 3.5, 0.8, TextForm::kTrueType), c.trueType * 3.5 * 0.8, 1e-12);
    }
}

// A text of figures (a dimension's value, a count) runs exactly as the
// kit's rendered rule has it, to the last bit: such a caller keeps its
// output when it takes the metric.
TEST(TextMetric, FiguresRunAsTheRenderedRule) {
    for (const std::string text : {"7", "250", "12000", "1234567890"})
        for (const double height : {2.5, 3.5, 0.3 * 75})
            EXPECT_EQ(TextWidth(text, height, 0.7, TextForm::kRendered),
                      zum::core::RenderedTextWidth(text, height, 0.7))
                << text << " " << height;
}
