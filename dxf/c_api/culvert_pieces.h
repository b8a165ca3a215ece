#pragma once
// The fixed DXF entity text of the culvert sheets, piece by piece. Each piece is written
// unchanged; which pieces make a sheet, and in which order, is decided by
// culvert_templates.cpp. The texts are GBK bytes.
#include <string_view>

namespace zum::dxf::culvert {

// Round culvert sheets 1 to 6 of WriteYhTemplate (index 0 unused).
extern const std::string_view kYhSheets[7];

// Frame box culvert: sheets A and B of WriteKjhTemplate, and the sign pieces of each
// sheet for x negative ([0]) and x positive ([1]).
extern const std::string_view kKjhSheetA;
extern const std::string_view kKjhSheetB;
extern const std::string_view kKjhSignsA[2];
extern const std::string_view kKjhSignsB[2];

// Rectangular culvert of WriteJxhTemplate: bodies 10, 11, 12 and 20, the extra piece E of
// body 11, the sign pieces of bodies 10 and 20 (x negative, x positive) and the common
// tail T of design-data and quantity tables, whose labels differ in pexdwg.
extern const std::string_view kJxhBody10;
extern const std::string_view kJxhBody11;
extern const std::string_view kJxhBody12;
extern const std::string_view kJxhBody20;
extern const std::string_view kJxhExtra;
extern const std::string_view kJxhSigns10[2];
extern const std::string_view kJxhSigns20[2];
extern const std::string_view kJxhTail;
extern const std::string_view kJxhTailPex;

// Rectangular culvert extension (WriteJxhJc): pieces 1 to 26 (index 0 unused), piece 25
// with the pexdwg labels, and pexdwg's own sheet pieces P1 to P4 (index 0 unused).
extern const std::string_view kJxhJcPieces[27];
extern const std::string_view kJxhJcPiece25Pex;
extern const std::string_view kJxhJcPexPieces[5];

// Round culvert extension (WriteYhJc): pieces 1 to 67 (index 0 unused).
extern const std::string_view kYhJcPieces[68];

// Frame box culvert extension (WriteKjhJc): pieces 1 to 26 (index 0 unused).
extern const std::string_view kKjhJcPieces[27];

}  // namespace zum::dxf::culvert
