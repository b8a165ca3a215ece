#pragma once
// A single-span project for the reinforcement drawing tests: the plain
// structure file and the rebar design files written by hand in the layouts
// the rebar design writes them (diameters ", "-separated, the list of
// distinct diameters largest first, the auxiliary bars as mark + count).
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/rebar_drawing/span_project.h"

// The structure data of a one-span frame, millimetres and degrees.
struct OneSpanFrame {
    static constexpr int kSpanCount = 1;
    static constexpr bool kUnequalSpans = false;

    double AF = 90, B = 12000, L = 9000, H = 7000;
    double D1 = 800, D2 = 900, H1 = 800;
    double A1 = 600, B1 = 200, A3 = 400, B3 = 150;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    // The plain layout as the dimension dialog writes it (scale 75).
    std::string Text() const {
        return platform::StrFormat("75,%06.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,0,0,0,0\n"
                                   "%.0lf,%.0lf,0,0,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
                                   AF, B, L, H, D1, D2, H1, A1, B1, A3, B3, ZB, ZD, HC, placement.c_str(),
                                   counting.c_str(), layout.c_str());
    }
};

// A one-span project in a temporary folder with its structure file and
// rebar design; the project folder is the current directory.
using OneSpanProject = SpanProject<OneSpanFrame>;
