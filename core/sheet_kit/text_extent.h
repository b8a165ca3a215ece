#pragma once
// How wide the drawings' texts come out when a sheet is rendered: the one
// rule by which every sheet judges a label clear of lines and other labels,
// and a drawing inside its frame; and how wide they run in the TrueType font
// a reader may show in place of the SHX fonts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/sheet_kit/text_metric.h"

namespace zum::core {

// A figure per unit of text height before the width factor, as the
// sheets are rendered.
inline constexpr double kRenderedFigureWidth = 0.772;

// How wide a UTF-8 text runs as the sheet is rendered, by the kit's one
// metric per letter: a character GBK writes in two bytes in a square cell,
// any other by its own advance.
inline double RenderedTextWidth(const std::string& utf8, double height, double widthFactor) {
    return TextWidth(utf8, height, widthFactor, TextForm::kRendered);
}

// How wide a UTF-8 text runs in the TrueType CJK font a reader may show in
// place of the SHX fonts, by the same metric: every character by its own
// advance, a Chinese one some 1.4 times as wide as the rendered cell. The
// reinforcement sheets keep texts clear of one another and inside the
// border by this run, or by the longer of it and the rendered one, and wrap
// their notes to it.
inline double TrueTypeTextWidth(const std::string& utf8, double height, double widthFactor) {
    return TextWidth(utf8, height, widthFactor, TextForm::kTrueType);
}

// The rendered run of a text already in GBK, as the writer is given it: a
// byte from 0x80 up leads a character of two bytes, set in a square cell
// but for the degree and plus-minus signs (A1E3, A1C0), which the small
// font sets; a single byte by its own advance (a lone lead byte at the end
// as a figure).
inline double RenderedGbkTextWidth(const char* gbk, double height, double widthFactor) {
    double cells = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(gbk); *c; ++c) {
        if (*c < 0x80 || !c[1]) {
            cells += LetterCells(*c < 0x80 ? *c : U'0', TextForm::kRendered);
            continue;
        }
        if (c[0] == 0xA1 && c[1] == 0xE3)
            cells += LetterCells(U'\u00B0', TextForm::kRendered);
        else if (c[0] == 0xA1 && c[1] == 0xC0)
            cells += LetterCells(U'\u00B1', TextForm::kRendered);
        else
            cells += 1.0;
        ++c;
    }
    return cells * height * widthFactor;
}

// How a line that only touches a box's edge is taken: as meeting it, or as
// clear of it (the box then holds no piece of the line of any length).
enum class EdgeContact { kMeets, kClear };

// Whether the segment from (ax, ay) to (bx, by) comes within margin of the
// upright box from (left, bottom) to (right, top): whether any part of it
// lies inside the box widened by margin (Liang and Barsky). A line that
// only touches the widened box meets it or not as touching says; a line
// that runs less than parallelBelow across or up is taken as parallel to
// that side.
inline bool SegmentNearBox(double ax, double ay, double bx, double by, double left, double bottom, double right,
                           double top, double margin, EdgeContact touching = EdgeContact::kMeets,
                           double parallelBelow = 0) {
    const bool touchMeets = touching == EdgeContact::kMeets;
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double edges[4][2] = {{-dx, ax - (left - margin)},
                                {dx, right + margin - ax},
                                {-dy, ay - (bottom - margin)},
                                {dy, top + margin - ay}};
    for (const auto& [den, num] : edges) {
        if (den == 0 || std::fabs(den) < parallelBelow) {
            if (touchMeets ? num < 0 : num <= 0) return false;
            continue;
        }
        const double t = num / den;
        if (den < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (touchMeets ? t0 > t1 : t0 >= t1) return false;
    }
    return true;
}

}  // namespace zum::core
