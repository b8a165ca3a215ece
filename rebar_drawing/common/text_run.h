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
