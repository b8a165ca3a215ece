#include "core/sheet_kit/text_metric.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace zum::core {

namespace {

struct GlyphAdvance {
    char32_t code;
    double advance;
};

// By code point, as scripts/glyph-advances writes them.
constexpr GlyphAdvance kAdvances[] = {
#include "core/sheet_kit/glyph_advances.inc"
};

constexpr char32_t kFigure = U'0';
constexpr char32_t kChinese = U'\u56FD';

// The advance of c, or of otherwise (which the table always holds) where
// the table does not hold c.
double Advance(char32_t c, char32_t otherwise) {
    auto find = [](char32_t code) {
        return std::lower_bound(std::begin(kAdvances), std::end(kAdvances), code,
                                [](const GlyphAdvance& g, char32_t k) { return g.code < k; });
    };
    const auto at = find(c);
    if (at != std::end(kAdvances) && at->code == c) return at->advance;
    return find(otherwise)->advance;
}

// Whether the renderer sets the character with the small font: ASCII, and
// the degree, plus-minus and diameter signs the control codes %%d, %%p and
// %%c print.
bool Narrow(char32_t c) { return c < 0x80 || c == U'\u00B0' || c == U'\u00B1' || c == U'\u00D8'; }

}  // namespace

double LetterCells(char32_t c, TextForm form) {
    if (form == TextForm::kRendered) return Narrow(c) ? Advance(c, kFigure) : 1.0;
    return Advance(c, c >= 0x800 ? kChinese : kFigure);
}

double TextWidth(const std::string& utf8, double height, double widthFactor, TextForm form) {
    double cells = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // The control codes %%d, %%p and %%c print the degree, plus-minus
        // and diameter signs.
        if (utf8.compare(i, 2, "%%") == 0 && i + 2 < utf8.size()) {
            const char code = static_cast<char>(utf8[i + 2] | 0x20);
            const char32_t sign = code == 'd' ? U'\u00B0' : code == 'p' ? U'\u00B1' : code == 'c' ? U'\u00D8' : 0;
            if (sign) {
                cells += LetterCells(sign, form);
                i += 3;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        cells += LetterCells(c, form);
        i += length;
    }
    return cells * height * widthFactor;
}

}  // namespace zum::core
