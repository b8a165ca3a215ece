#pragma once
// One metric of a text's width, per letter, in the two forms a sheet's text
// takes: as the sheets are rendered (the SHX styles' big font sets a
// character GBK writes in two bytes in a square cell, the small font every
// other one by its own advance), and as a reader's TrueType CJK font sets
// every character by its own advance. Both forms read the advances that
// scripts/glyph-advances measures from the font the sheets are rendered
// with (core/sheet_kit/glyph_advances.inc), the table the test checker
// reads too, so that code and checker agree because both follow the font.
#include <string>

namespace zum::core {

enum class TextForm { kRendered, kTrueType };

// How far a character advances per unit of text height before the width
// factor, in either form. A character the table does not hold advances as
// a figure where it is narrow, as the table's Chinese character where it is
// Chinese (three bytes or more in UTF-8) in the TrueType form.
double LetterCells(char32_t c, TextForm form);

// How wide a UTF-8 text runs in either form: the sum of its characters'
// advances, times the height and the width factor; the control codes
// %%d, %%p and %%c count as the signs they print.
double TextWidth(const std::string& utf8, double height, double widthFactor, TextForm form);

}  // namespace zum::core
