#pragma once
// A two-equal-span project for the reinforcement drawing tests: the plain
// structure file and the rebar design files written by hand in the layouts
// the dialogs and the rebar design write them (diameters ", "-separated, the
// distinct diameters largest first, the auxiliary bars as mark + count).
//
// The sample frame: L 12000 (two cells of 5000 between walls 700 and a
// middle wall 600), B 12000, H 6000, slabs 700 and 800, haunch 600 x 200,
// boss 400 x 150, spacings 200/150, cover 35; stirrups 10, distribution bars
// 12, haunch and corner bars 16, main bars 25 / 22 / 22. Worked by hand: the
// wall bars lie 22/2 + 12 + 35 + 3 - 2 = 59 from the wall face, the slab
// bars 25/2 + 12 + 35 + 3 - 2 = 60.5 from either slab face; the layers of
// the top slab lie 700 - 121 = 579 apart, those of the bottom slab 679.
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/rebar_drawing/span_project.h"

struct TwoSpanFrame {
    static constexpr int kSpanCount = 2;
    static constexpr bool kUnequalSpans = false;

    double AF = 90, B = 12000, L = 12000, H = 6000;
    double D1 = 700, D2 = 800, H1 = 700, H2 = 600;
    double A1 = 600, B1 = 200, A3 = 400, B3 = 150;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    // The plain layout as the dimension dialog writes it (scale 75; the
    // middle-span haunch A2/B2 is not entered for two spans).
    std::string Text() const {
        return platform::StrFormat("75,%.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf,0,0,0\n"
                                   "%.0lf,%.0lf,0,0,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
                                   AF, B, L, H, D1, D2, H1, H2, A1, B1, A3, B3, ZB, ZD, HC, placement.c_str(),
                                   counting.c_str(), layout.c_str());
    }
};

using TwoSpanDesign = RebarDesign;

// A two-equal-span project in a temporary folder with its structure file
// and rebar design; the project folder is the current directory.
using TwoSpanProject = SpanProject<TwoSpanFrame>;

// The auxiliary bars a two-span design can choose, one bar each.
inline std::vector<std::string> AllTwoSpanAuxBars() {
    std::vector<std::string> bars;
    for (int g = 27; g <= 41; ++g) bars.push_back("G" + std::to_string(g) + "1");
    return bars;
}
