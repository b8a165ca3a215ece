#include "core/bar_mark.h"

#include <gtest/gtest.h>

#include <string>

// A mark's number is its digits and nothing else: no sign, no blank, no
// fraction, no number past the range, which a C library atoi would take as
// 0, as the digits before the fault, or wrapped round (4294967297 gives 1).
// A refused text leaves the number as it was.
TEST(BarMark, WholeNumberTakesDigitsInsideTheRange) {
    const ValueRange rows{1, 8};
    struct Case {
        const char* text;
        int number;   // -1: refused
    };
    const Case cases[] = {
        {"1", 1},   {"8", 8},    {"08", 8},  {"0", -1},  {"9", -1},          {"", -1},
        {"-1", -1}, {"+3", -1},  {" 3", -1}, {"3 ", -1}, {"3.0", -1},        {"3a", -1},
        {"1e0", -1}, {"0x3", -1}, {"4294967297", -1},    {"99999999999999999999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int number = -1;
        EXPECT_EQ(WholeNumber(c.text, rows, number), c.number != -1);
        EXPECT_EQ(number, c.number);
    }
    int count = -1;
    EXPECT_TRUE(WholeNumber("0", read_ranges::kAuxBarCount, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(WholeNumber("100", read_ranges::kAuxBarCount, count));
    EXPECT_EQ(count, 0);
}

// A frame mark is its letter after any leading blanks, then the digits; an
// auxiliary-list word is G and the two digits of a mark from G22 to G55 at
// its very start, whatever count follows.
TEST(BarMark, MarksOfTheFrameAndOfTheAuxiliaryList) {
    struct Case {
        const char* mark;
        int number;   // -1: refused
    };
    const ValueRange topCorners{8, 11};
    const Case frame[] = {{" N8", 8}, {"N11", 11}, {"  N9", 9}, {"N12", -1}, {"N7", -1},
                          {"G8", -1}, {"N", -1},   {"N8 ", -1}, {"N-8", -1}, {"", -1}};
    for (const Case& c : frame) {
        SCOPED_TRACE(c.mark);
        int number = -1;
        EXPECT_EQ(BarMarkNumber(c.mark, 'N', topCorners, number), c.number != -1);
        EXPECT_EQ(number, c.number);
    }
    const Case listed[] = {{"G3012", 30}, {"G22", 22},  {"G551", 55}, {"G2199", -1}, {"G561", -1}, {"G5", -1},
                           {"G", -1},     {" G301", -1}, {"g301", -1}, {"N301", -1},  {"G3a1", -1}, {"G-31", -1}};
    for (const Case& c : listed) {
        SCOPED_TRACE(c.mark);
        int number = -1;
        EXPECT_EQ(AuxListMarkNumber(c.mark, number), c.number != -1);
        EXPECT_EQ(number, c.number);
    }
}
