// The one title block: every kind of sheet prints the signature rows of the
// one list, top to bottom, and the large and the working-pit sheets draw the
// same frame.
#include "core/sheet_kit/title_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace zum::core;

namespace {

struct Written {
    std::vector<std::vector<double>> rules;
    std::vector<std::pair<std::string, double>> texts;  // text, y
};

class RecordingPen : public TitleBlockPen {
public:
    Written w;
    void Outline(const std::vector<double>&, const std::vector<double>&) override {}
    void Rule(double x1, double y1, double x2, double y2) override { w.rules.push_back({x1, y1, x2, y2}); }
    void Text(double, double y, double, const std::string& text) override { w.texts.push_back({text, y}); }
};

Written Draw(const TitleBlockLayout& layout, double x, double y, double unit) {
    RecordingPen pen;
    DrawTitleBlock(pen, x, y, unit, layout);
    return pen.w;
}

// A rule as a set of rounded end points, whichever way it runs.
std::set<std::vector<long>> Frame(const Written& w) {
    std::set<std::vector<long>> frame;
    for (const auto& r : w.rules) {
        std::vector<long> a = {std::lround(r[0] * 10), std::lround(r[1] * 10)};
        std::vector<long> b = {std::lround(r[2] * 10), std::lround(r[3] * 10)};
        if (b < a) std::swap(a, b);
        a.insert(a.end(), b.begin(), b.end());
        frame.insert(a);
    }
    return frame;
}

}  // namespace

TEST(TitleBlock, EverySheetPrintsTheOneListTopToBottom) {
    struct Case {
        const char* name;
        TitleBlockLayout layout;
        const char* TitleWords::*column;
    };
    const Case cases[] = {
        {"large, rows", LargeSheetTitleBlock("  1 : 100", {false, false}), &TitleWords::largeSheet},
        {"large, row by row", LargeSheetTitleBlock("", {true, true}), &TitleWords::largeSheet},
        {"pit", PitSheetTitleBlock("2008年08月08日"), &TitleWords::pitSheet},
        {"reinforcement", ReinforcementTitleBlock(), &TitleWords::reinforcement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Written w = Draw(c.layout, 1000, 200, 1);
        double above = HUGE_VAL;
        int printed = 0;
        for (const TitleWords& row : kSignatureRows) {
            const char* word = row.*c.column;
            if (!word) continue;
            const auto at = std::find_if(w.texts.begin(), w.texts.end(), [&](const auto& t) { return t.first == word; });
            ASSERT_NE(at, w.texts.end()) << word;
            EXPECT_LT(at->second, above) << word;
            above = at->second;
            ++printed;
        }
        EXPECT_EQ(printed, c.column == &TitleWords::reinforcement ? 3 : 6);
    }
}

// The working-pit block leaves its bottom and right sides to the sheet's
// frame and rules its signatures in rows of 20/3 instead of 6.66; otherwise
// its rules are the large sheets'.
TEST(TitleBlock, LargeAndPitSheetsShareTheFrame) {
    std::set<std::vector<long>> large = Frame(Draw(LargeSheetTitleBlock("", {false, false}), 0, 0, 1));
    std::set<std::vector<long>> pit = Frame(Draw(PitSheetTitleBlock(""), 0, 0, 1));
    const auto dropSignatureRules = [](std::set<std::vector<long>>& frame) {
        for (auto it = frame.begin(); it != frame.end();)
            it = (*it)[0] == -1800 && (*it)[2] == -1300 ? frame.erase(it) : std::next(it);
    };
    dropSignatureRules(large);
    dropSignatureRules(pit);
    EXPECT_EQ(large, pit);
    EXPECT_EQ(large.size(), 8u);
}

// The reinforcement block scales with the sheet's paper unit.
TEST(TitleBlock, ReinforcementBlockScalesWithThePaperUnit) {
    const Written one = Draw(ReinforcementTitleBlock(), 0, 0, 1);
    const Written fifty = Draw(ReinforcementTitleBlock(), 0, 0, 50);
    ASSERT_EQ(one.rules.size(), fifty.rules.size());
    for (size_t k = 0; k < one.rules.size(); ++k)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(one.rules[k][i] * 50, fifty.rules[k][i]);
}
