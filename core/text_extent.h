#pragma once
// How wide the drawings' texts come out when a sheet is rendered, for
// keeping labels clear of lines and on their sheet.

namespace zum::core {

// A figure, and any other single-byte character reckoned as one, per unit
// of text height before the width factor.
inline constexpr double kRenderedFigureWidth = 0.772;

}  // namespace zum::core
