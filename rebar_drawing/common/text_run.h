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

// The run of the same text in a TrueType CJK font, which a reader without
// the SHX fonts substitutes: a Chinese character as wide as the text is
// high, any other character 0.6 of the height. Never shorter than TextRun;
// what must stay clear of a text in both fonts keeps clear of this run.
inline double TextRunTrueType(const std::string& utf8, double height) {
    double characters = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // U+2E80 and above (the CJK blocks) is a lead byte E2 BA 80 or higher.
        const bool wide = length >= 3 && (lead > 0xE2 || (i + 1 < utf8.size() &&
                                                          static_cast<unsigned char>(utf8[i + 1]) >= 0xBA));
        characters += wide ? 1.0 : 0.6;
        i += length;
    }
    return characters * height * 0.8;
}
