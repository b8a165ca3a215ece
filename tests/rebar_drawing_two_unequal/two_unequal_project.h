#pragma once
// A two-unequal-span project for the reinforcement drawing tests: the
// versioned structure file ("ZUMJG V5.0" first) and the rebar design files
// written by hand in the layouts the dialogs and the rebar design write.
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/rebar_drawing/span_project.h"

// The structure data of a two-cell frame, millimetres and degrees: a left
// span L1 and a right span L2 = L - L1, walls H1 (left), H2 (middle), H3
// (right); the top haunches A1/B1 (left) and A2/B2 (right), the bottom
// fillets A3/B3 (left) and A4/B4 (right).
struct TwoUnequalFrame {
    static constexpr int kSpanCount = 2;
    static constexpr bool kUnequalSpans = true;

    double AF = 90, B = 12000, L = 16000, H = 7000;
    double D1 = 800, D2 = 900, D3 = 800, D4 = 900;
    double H1 = 800, H2 = 800, H3 = 900, L1 = 7000, L2 = 9000;
    double A1 = 600, B1 = 200, A2 = 750, B2 = 250, A3 = 300, B3 = 180, A4 = 400, B4 = 200;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    // The versioned layout as the dimension dialog writes it (scale 75).
    std::string Text() const {
        return platform::StrFormat(
            "ZUMJG V5.0\n75,%06.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,0,0\n"
            "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
            AF, B, L, H, D1, D2, D3, D4, H1, H2, H3, L1, L2, A1, B1, A2, B2, A3, B3, A4, B4, ZB, ZD, HC,
            placement.c_str(), counting.c_str(), layout.c_str());
    }
};

inline RebarDesign WithAuxBars(std::vector<std::string> bars) {
    RebarDesign design;
    design.auxBars = std::move(bars);
    return design;
}

// A two-unequal-span project in a temporary folder; the project folder is
// the current directory.
using TwoUnequalProject = SpanProject<TwoUnequalFrame>;
