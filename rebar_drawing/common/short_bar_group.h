#pragma once
// A row of the short-bar table ("短钢筋计算表") of a longitudinal-bar layout
// sheet: a group of graded short bars at the skew ends, bar V of length
// first + V x step for V = 1 to n, or a group of bars of one length. The
// sheets place the texts; what a row says is decided here for all of them.
#include <cstdlib>
#include <string>

#include "rebar_drawing/common/number_text.h"

namespace zum::rebar_drawing {

struct ShortBarGroup {
    std::string mark;    // "N20-1"
    std::string count;   // as the sheet writes it: "8X4=32"
    std::string length;  // one bar's length, or the first of the graded lengths
    std::string step;    // the step of graded lengths; empty where the row gives one length
    std::string range;   // n of a graded group; empty for bars of one length

    // A graded group that a near-square end does not have (n is none) keeps
    // its mark and remark, with no count or length: the row stays, so that
    // the table's frame and remark cells keep their places.
    bool HasBars() const { return range != "0"; }
    // "L(V)=first+step*V" for graded lengths, "L(mark)=length" for one. A
    // constant below zero (bars whose step is longer than the first bar)
    // would read as a subtraction before the first bar: the rule then gives
    // the first bar's length and the step, "L(V)=first+step*(V-1)".
    std::string LengthRule() const {
        if (step.empty()) return "L(" + mark + ")=" + length;
        const double constant = std::atof(length.c_str());
        if (constant < 0) return "L(V)=" + Num(constant + std::atof(step.c_str())) + "+" + step + "*(V-1)";
        return "L(V)=" + length + "+" + step + "*V";
    }
    // The graded bars' range, "(V=1~n)".
    std::string RangeText() const { return "(V=1~" + range + ")"; }
};

}  // namespace zum::rebar_drawing
