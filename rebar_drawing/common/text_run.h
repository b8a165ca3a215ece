#pragma once
// How far a left-aligned text of the reinforcement sheets runs: half its
// height per byte of its GBK form, times the width factor 0.8 the sheets'
// texts are written with. Used to keep a block of texts clear of the others
// and inside the sheet's border.
#include <string>

#include "platform/text_codec.h"

inline double TextRun(const std::string& text, double height) {
    return platform::GbkByteLength(text) * 0.5 * height * 0.8;
}

// The run of a text in a TrueType CJK font that a reader may show in place
// of the SHX fonts, scaled so that its capitals are as high as the text: a
// Chinese character 1.4 heights, any other character 0.75 (the SHX fonts
// give 1 and 0.5), times the width factor 0.8. What keeps clear of this run
// keeps clear of the text in either font.
inline double TextRunTrueType(const std::string& utf8, double height) {
    double characters = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters += length >= 3 ? 1.4 : 0.75;
        i += length;
    }
    return characters * height * 0.8;
}
