#pragma once
// How far a left-aligned text of the reinforcement sheets runs: as the
// sheet is rendered, and where a reader may show it in a TrueType font. Used
// to keep a block of texts clear of the others and inside the sheet's
// border, and to wrap notes.
#include <algorithm>
#include <string>
#include <vector>

#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/text_metric.h"

namespace zum::rebar_drawing {

// The run of a text as a sheet is rendered, by the sheet kit's one rule, at
// the width factor 0.8 the reinforcement sheets' texts are written with.
inline double RenderedRun(const std::string& utf8, double height) {
    return zum::core::RenderedTextWidth(utf8, height, 0.8);
}

// The run of a text in the TrueType CJK font that a reader may show in
// place of the SHX fonts, by the sheet kit's rule for that font, at the
// width factor 0.8.
inline double TextRunTrueType(const std::string& utf8, double height) {
    return zum::core::TrueTypeTextWidth(utf8, height, 0.8);
}

// Where the exponent of a text's closing unit stands ("  379  M" and its
// "3"), from the text's start: past the text's run in the SHX fonts (half
// the height per GBK byte) and as the sheet is rendered, by the sheet kit's
// metric per letter (a figure 0.772 heights wide, but a blank, a full stop
// or a colon only about half as wide, and a capital M one and a half times),
// whichever ends later, at the width factor 0.8.
inline double ExponentOffset(const std::string& utf8, double height) {
    double shx = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        shx += length > 1 ? 1 : 0.5;
        i += length;
    }
    const double rendered = zum::core::TextWidth(utf8, 1, 1, zum::core::TextForm::kRendered);
    return std::max(shx, rendered) * height * 0.8;
}

// Splits a text into lines whose TrueType run keeps within `width` (the
// first line within `firstWidth` where that is given), at character
// boundaries: never inside a run of Latin letters and digits (a bar mark, a
// number with its unit), before a closing punctuation mark nor after an
// opening bracket, unless that leaves a line empty. The lines joined give
// the text byte for byte.
inline std::vector<std::string> WrapToRun(const std::string& utf8, double height, double width,
                                          double firstWidth = -1) {
    auto lengthAt = [&](size_t i) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        return lead < 0x80 ? size_t{1} : lead < 0xE0 ? size_t{2} : lead < 0xF0 ? size_t{3} : size_t{4};
    };
    auto word = [&](size_t i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    auto closing = [&](size_t i) {
        static const char* const marks[] = {"，", "。", "；", "、", "：", ",", ".", ";", ":", ")", "）", ">"};
        for (const char* m : marks)
            if (utf8.compare(i, std::char_traits<char>::length(m), m) == 0) return true;
        return false;
    };
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < utf8.size()) {
        // The characters that fit, and the ends after each where the line may stop.
        std::vector<size_t> breaks;
        size_t end = start;
        double run = 0;
        while (end < utf8.size()) {
            const size_t n = lengthAt(end);
            const double next = TextRunTrueType(utf8.substr(end, n), height);
            if (end > start && run + next > (lines.empty() && firstWidth >= 0 ? firstWidth : width)) break;
            run += next;
            end += n;
            breaks.push_back(end);
        }
        size_t cut = end;
        if (end < utf8.size()) {
            auto opening = [&](size_t b) {
                return utf8[b - 1] == '(' || utf8[b - 1] == '<' || (b >= 3 && utf8.compare(b - 3, 3, "（") == 0);
            };
            auto good = [&](size_t b) { return !(word(b) && word(b - 1)) && !closing(b) && !opening(b); };
            for (size_t k = breaks.size(); k-- > 0;)
                if (good(breaks[k])) {
                    cut = breaks[k];
                    break;
                }
        }
        lines.push_back(utf8.substr(start, cut - start));
        start = cut;
    }
    return lines;
}

}  // namespace zum::rebar_drawing
