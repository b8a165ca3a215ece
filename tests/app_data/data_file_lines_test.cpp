#include "core/data_file_lines.h"

#include <gtest/gtest.h>

// Numbers of a data line: exactly the fields asked for, integers where the
// format has "%d", finite reals; a damaged line fails instead of giving zeros.
TEST(DataFileLines, ParsesExactlyTheFieldsAskedFor) {
    struct Case {
        const char* line;
        const char* kinds;
        bool ok;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"1,2.5,-3", "dff", true, {1, 2.5, -3}},
        {" 1 , 2.5 ,-3 ", "dff", true, {1, 2.5, -3}},
        {"1,2.5", "dff", false, {}},      // a field missing
        {"1,2.5,3,4", "dff", false, {}},  // a field too many
        {"1.5,2,3", "dff", false, {}},    // a real where an integer belongs
        {"1,,3", "dff", false, {}},       // an empty field
        {"1,2x,3", "dff", false, {}},     // trailing characters
        {"1,nan,3", "dff", false, {}},    // not finite
        {"1,inf,3", "dff", false, {}},
        {"1,1e999,3", "dff", false, {}},  // overflows to infinity
        {"", "f", false, {}},
        {"2000.000000", "f", true, {2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<double> values;
        EXPECT_EQ(ParseNumberLine(c.line, c.kinds, values), c.ok);
        if (c.ok) {
            EXPECT_EQ(values, c.values);
        }
    }
}

TEST(DataFileLines, LeadingFieldsIgnoreWhatFollows) {
    std::vector<double> values;
    EXPECT_TRUE(ParseLeadingNumbers("1,2,3,x,y", "dd", values));
    EXPECT_EQ(values, (std::vector<double>{1, 2}));
    EXPECT_TRUE(ParseLeadingNumbers("1,2", "dd", values));
    EXPECT_FALSE(ParseLeadingNumbers("1;2", "dd", values));
}
