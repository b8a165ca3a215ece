#pragma once
// A four-span project for the reinforcement drawing tests: the plain
// structure file and the rebar design files written by hand in the layouts
// the dimension dialog and the rebar design write them (diameters
// ", "-separated, the distinct diameters largest first, the auxiliary bars
// as mark + count digit).
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/rebar_drawing/span_project.h"

// The structure data of a four-cell frame, millimetres and degrees: side
// walls H1, the middle walls H2 and the central wall H3; edge spans L1 from
// the outer face to the middle wall's axis, middle spans L2 axis to axis,
// so that L = 2 L1 + 2 L2.
struct FourSpanFrame {
    static constexpr int kSpanCount = 4;
    static constexpr bool kUnequalSpans = false;

    double AF = 90, B = 12000, L = 33000, H = 7000;
    double D1 = 800, D2 = 900, H1 = 800, H2 = 700, H3 = 800, L1 = 8000, L2 = 8500;
    double A1 = 600, B1 = 200, A2 = 500, B2 = 250, A3 = 300, B3 = 150;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    std::string Text() const {
        return platform::StrFormat("75,%06.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n"
                                   "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
                                   AF, B, L, H, D1, D2, H1, H2, H3, L1, L2, A1, B1, A2, B2, A3, B3, ZB, ZD, HC,
                                   placement.c_str(), counting.c_str(), layout.c_str());
    }
};

using FourSpanDesign = RebarDesign;

// A four-span project in a temporary folder; the project folder is the
// current directory.
using FourSpanProject = SpanProject<FourSpanFrame>;
