#pragma once
// Texts on the rows of a section's dimension chains: the bar mark, which
// the sections write beside the middle wall's axis, where a short piece's
// value may already stand, and values that upright lines (extension lines
// of the rows below, the axis) run through.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rebar_drawing/common/text_run.h"

namespace zum::rebar_drawing {

// A text on the row: where it starts and what it reads.
struct RowText {
    double x;
    std::string text;
};

// The start of mark on the row: at preferred where it keeps half a paper
// unit u clear of the values and of the upright lines through the row (at
// lines: the chain's ends, the axis); else after the values, else beyond the
// chain's right end (past its tick), else before its left end; where none
// is clear, at preferred. Widths as a reader's font sets them at height.
inline double MarkOnRow(const std::string& mark, double preferred, double left, double right,
                        const std::vector<RowText>& values, const std::vector<double>& lines, double height,
                        double u) {
    const double run = TextRunTrueType(mark, height), gap = 0.5 * u;
    auto clear = [&](double x) {
        for (const double line : lines)
            if (line > x - gap && line < x + run + gap) return false;
        for (const RowText& value : values)
            if (x < value.x + TextRunTrueType(value.text, height) + gap && x + run + gap > value.x) return false;
        return true;
    };
    double afterValues = preferred;
    for (const RowText& value : values)
        afterValues = std::max(afterValues, value.x + TextRunTrueType(value.text, height) + u);
    for (const double x : {preferred, afterValues, right + 1.5 * u, left - 1.5 * u - run})
        if (clear(x)) return x;
    return preferred;
}

// The start of a text that would start at x, so that it keeps half a
// paper unit u clear of the upright lines through its row (at lines): x,
// or else just beside the nearest of them where it keeps clear of all and
// within lo to hi; where no place does, x. Width as a reader's font sets
// it at height.
inline double ClearOfLines(double x, const std::string& text, const std::vector<double>& lines, double lo,
                           double hi, double height, double u) {
    const double w = TextRunTrueType(text, height), gap = 0.5 * u;
    auto clear = [&](double at) {
        for (const double line : lines)
            if (line > at - gap && line < at + w + gap) return false;
        return true;
    };
    if (clear(x)) return x;
    double best = x;
    bool found = false;
    for (const double line : lines)
        for (const double at : {line - gap - w, line + gap})
            if (at >= lo + gap && at + w <= hi - gap && clear(at) &&
                (!found || std::fabs(at - x) < std::fabs(best - x))) {
                best = at;
                found = true;
            }
    return best;
}

}  // namespace zum::rebar_drawing
