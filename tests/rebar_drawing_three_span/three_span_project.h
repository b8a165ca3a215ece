#pragma once
// A three-span project for the reinforcement drawing tests: the plain
// structure file and the rebar design files written by hand in the layouts
// the dimension dialogs and the rebar design write them (diameters
// ", "-separated, the list of distinct diameters largest first, the
// auxiliary bars as mark + count).
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/rebar_drawing/span_project.h"

// The structure data of a three-span frame, millimetres and degrees: edge
// spans L1 from the outer face to the middle wall's axis, the middle span L2
// between the middle walls' axes, L = 2 L1 + L2.
struct ThreeSpanFrame {
    static constexpr int kSpanCount = 3;
    static constexpr bool kUnequalSpans = false;

    double AF = 90, B = 12000, L = 20000, H = 6000;
    double D1 = 700, D2 = 800, H1 = 700, H2 = 600, L1 = 6000, L2 = 8000;
    double A1 = 600, B1 = 200, A2 = 900, B2 = 300, A3 = 150, B3 = 150;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    // The plain layout as the dimension dialog writes it (scale 75).
    std::string Text() const {
        return platform::StrFormat("75,%06.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf,0,%.0lf,%.0lf\n"
                                   "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
                                   AF, B, L, H, D1, D2, H1, H2, L1, L2, A1, B1, A2, B2, A3, B3, ZB, ZD, HC,
                                   placement.c_str(), counting.c_str(), layout.c_str());
    }
};

using ThreeSpanDesign = RebarDesign;

// A three-span project in a temporary folder with its structure file and
// rebar design; the project folder is the current directory.
using ThreeSpanProject = SpanProject<ThreeSpanFrame>;
