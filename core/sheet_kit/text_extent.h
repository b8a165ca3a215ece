#pragma once
// How wide the drawings' texts come out when a sheet is rendered: the one
// rule by which every sheet judges a label clear of lines and other labels,
// and a drawing inside its frame; and how wide they run in the TrueType font
// a reader may show in place of the SHX fonts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace zum::core {

// A figure, and any other single-byte character reckoned as one, per unit
// of text height before the width factor.
inline constexpr double kRenderedFigureWidth = 0.772;

// A character's width per unit of text height before the width factor: a
// character GBK writes in two bytes is as wide as the text is high, any
// other as a figure.
inline constexpr double RenderedCharacterCells(bool twoBytesInGbk) {
    return twoBytesInGbk ? 1.0 : kRenderedFigureWidth;
}

// How wide a UTF-8 text runs: any character beyond ASCII is one GBK writes
// in two bytes.
inline double RenderedTextWidth(const std::string& utf8, double height, double widthFactor) {
    double cells = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        cells += RenderedCharacterCells(lead >= 0x80);
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return cells * height * widthFactor;
}

// A character's width per unit of text height before the width factor in
// the TrueType CJK font a reader may show in place of the SHX fonts, scaled
// so that its capitals are as high as the text: a Chinese character (three
// bytes or more in UTF-8) 1.4, any other 0.75 (the SHX fonts give 1 and 0.5).
inline constexpr double TrueTypeCharacterCells(bool chinese) {
    return chinese ? 1.4 : 0.75;
}

// How wide a UTF-8 text runs in that TrueType font: a Chinese character
// 1.4 times as wide as the rendered rule takes it, a figure about as wide.
// The reinforcement sheets keep texts clear of one another and inside the
// border by this run, or by the longer of it and the rendered one, and wrap
// their notes to it.
inline double TrueTypeTextWidth(const std::string& utf8, double height, double widthFactor) {
    double characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters += TrueTypeCharacterCells(length >= 3);
        i += length;
    }
    return characters * height * widthFactor;
}

// The same for a text already in GBK, as the writer is given it: a byte
// from 0x80 up leads a character of two bytes (a lone one at the end counts
// as a figure).
inline double RenderedGbkTextWidth(const char* gbk, double height, double widthFactor) {
    double cells = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(gbk); *c; ++c) {
        const bool twoBytes = *c >= 0x80 && c[1];
        cells += RenderedCharacterCells(twoBytes);
        if (twoBytes) ++c;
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
