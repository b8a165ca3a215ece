/*
 * Turns model coordinates into pixels and draws lines, texts, dimensions and leaders through the
 * painter, estimating the room of a text instead of measuring it. SetView and SetFontHeight come
 * first, since P and TextBox work with the values set last. Texts pass through PutText, which adds
 * their box to m_taken, and Free tests a new box against that list. DimH and DimV put their label
 * down without asking Free, while Leader searches for a free place, so a leader keeps clear of a
 * dimension only if the dimension was drawn before it.
 */
#include "resources/pictures/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zum::resources::pictures {

const char* const kLabelFace = "DejaVu Sans";

int TextWidth(const std::string& utf8, int height) {
    // Capitals and digits of a sans face take up to 0.8 of the height,
    // the widest letters and the Chinese characters the full height; the
    // room kept is a little more.
    double width = 0;
    // Goes by UTF-8 characters, not bytes. At height 11, "lo" takes 2 * 0.85 * 11 = 18.7, rounded
    // up to 19 pixels.
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        size_t length = 1;
        if (c >= 0xf0) {
            length = 4;
        } else if (c >= 0xe0) {
            length = 3;
        } else if (c >= 0xc0) {
            length = 2;
        }
        // The lead byte gives its low bits and each following byte six more: δ is CE B4, so 0x0e
        // and 0x34 make 0x3b4, which counts 0.9. A character cut off by the end of the string is
        // read as far as it goes.
        if (length > 1) {
            code = c & (0xff >> (length + 1));
            for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        }
        i += length;
        if (code < 0x80)
            width += (code == 'M' || code == 'W' || code == 'm' || code == 'w') ? 1.05 : 0.85;
        else if (code < 0x2e80)
            width += 0.9;
        else
            width += 1.15;
    }
    return static_cast<int>(std::ceil(width * height));
}

// Integer arithmetic: a font height of 11 gives 55 / 4 = 13, plus 1 is 14.
int TextHeight(int height) { return height * 5 / 4 + 1; }

Sketch::Sketch(platform::Painter& painter, int width, int height)
    : m_painter(painter), m_width(width), m_height(height) {
    // m_fontHeight already has its default here, so the painter's font and the text estimates
    // agree even before SetFontHeight is called.
    m_painter.SetFont(kLabelFace, -m_fontHeight, 0);
}

void Sketch::SetView(double scale, double originX, double originY) { SetView(scale, scale, originX, originY); }

void Sketch::SetView(double scaleX, double scaleY, double originX, double originY) {
    // m_scale is the horizontal scale alone, and so is what Scale() returns when the two differ.
    m_scale = scaleX;
    m_scaleY = scaleY;
    m_originX = originX;
    m_originY = originY;
}

int Sketch::X(double x) const { return static_cast<int>(std::lround(m_originX + m_scale * x)); }
// Pixel rows grow downwards, so y is subtracted: with origin 300 and scale 40, y = 1.5 falls on
// row 240.
int Sketch::Y(double y) const { return static_cast<int>(std::lround(m_originY - m_scaleY * y)); }
Point Sketch::P(double x, double y) const { return {X(x), Y(y)}; }

// Covers the whole picture, so it has to come before any other drawing; the boxes in m_taken stay
// as they are.
void Sketch::Background(unsigned rgb) {
    m_painter.FillPolygon({{0, 0}, {m_width, 0}, {m_width, m_height}, {0, m_height}}, rgb);
}

void Sketch::Pen(PenStyle style, int width, unsigned rgb) { m_painter.SetPen(style, width, rgb); }

void Sketch::Line(Point a, Point b) {
    m_painter.MoveTo(a.x, a.y);
    m_painter.LineTo(b.x, b.y);
}

void Sketch::Polyline(const std::vector<Point>& points) { m_painter.Polyline(points); }

void Sketch::Fill(const std::vector<Point>& points, unsigned rgb) { m_painter.FillPolygon(points, rgb); }

void Sketch::SetFontHeight(int height) {
    // Boxes already kept do not change; the new height counts for later texts, and the painter
    // must get the same one or the estimates no longer fit.
    m_fontHeight = height;
    m_painter.SetFont(kLabelFace, -height, 0);
}

Box Sketch::TextBox(Point at, const std::string& text, Anchor anchor) const {
    const int w = TextWidth(text, m_fontHeight), h = TextHeight(m_fontHeight);
    Box b;
    // The point lies on the box edge that faces it: the middle of the bottom edge for Above, the
    // middle of the left edge for Right.
    switch (anchor) {
        case Anchor::Centre: b.left = at.x - w / 2, b.top = at.y - h / 2; break;
        case Anchor::Left: b.left = at.x - w, b.top = at.y - h / 2; break;
        case Anchor::Right: b.left = at.x, b.top = at.y - h / 2; break;
        case Anchor::Above: b.left = at.x - w / 2, b.top = at.y - h; break;
        case Anchor::Below: b.left = at.x - w / 2, b.top = at.y; break;
    }
    b.right = b.left + w;
    b.bottom = b.top + h;
    return b;
}

void Sketch::Text(Point at, const std::string& text, Anchor anchor, unsigned rgb) {
    PutText(at, text, anchor, rgb, true);
}

void Sketch::Caption(Point at, const std::string& text, Anchor anchor, unsigned rgb) {
    PutText(at, text, anchor, rgb, false);
}

void Sketch::PutText(Point at, const std::string& text, Anchor anchor, unsigned rgb, bool ground) {
    const Box b = TextBox(at, text, anchor);
    // The ground hides whatever was drawn under the label, while a line drawn later runs through
    // the text.
    if (ground) m_painter.FillPolygon({{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}, kPaper);
    m_painter.SetTextColor(rgb);
    // The estimate is wider than the text: start a little in, so that the
    // text stands about in the middle of its box.
    m_painter.TextOut(b.left + (b.right - b.left) / 12, b.top, text);
    m_painter.SetTextColor(kInk);
    // Kept without a test, even when the box overlaps another; callers that care ask Free first.
    m_taken.push_back(b);
}

bool Sketch::Free(const Box& box) const {
    // A box may end exactly at the picture's edge, and boxes that only touch do not intersect.
    // Lines and fills are not considered.
    if (box.left < 0 || box.top < 0 || box.right > m_width || box.bottom > m_height) return false;
    return std::none_of(m_taken.begin(), m_taken.end(), [&](const Box& t) { return t.Intersects(box); });
}

void Sketch::Arrow(Point tip, int dx, int dy) {
    // dx, dy: the way the arrow points, one of the four axis directions.
    const int length = 6, half = 2;
    // With the tip at (100, 50) pointing right, the base is at x = 94 and its corners at y = 52
    // and 48.
    const Point back{tip.x - dx * length, tip.y - dy * length};
    m_painter.FillPolygon({tip, {back.x + dy * half, back.y + dx * half}, {back.x - dy * half, back.y - dx * half}},
                          kDimension);
}

void Sketch::DimH(Point a, Point b, int yLine, const std::string& label, bool oneSided) {
    Pen(PenStyle::Solid, 1, kDimension);
    // Point a alone decides the side, for both extension lines and for the label; a line at a's
    // own height counts as above.
    const int down = yLine > a.y ? 1 : -1;
    if (std::abs(a.y - yLine) > 2) Line({a.x, a.y + 2 * down}, {a.x, yLine + 3 * down});
    if (!oneSided && std::abs(b.y - yLine) > 2) Line({b.x, b.y + 2 * down}, {b.x, yLine + 3 * down});
    const int dir = b.x >= a.x ? 1 : -1;
    // Two arrows of 6 pixels need room between the points. For 100 and 110 the line runs from 91
    // to 119 and the arrows stand outside, pointing inwards.
    const bool tight = std::abs(b.x - a.x) < 16 && !oneSided;
    if (tight) {
        Line({a.x - 9 * dir, yLine}, {b.x + 9 * dir, yLine});
        Arrow({a.x, yLine}, dir, 0);
        Arrow({b.x, yLine}, -dir, 0);
    } else {
        Line({a.x, yLine}, {oneSided ? b.x + 8 * dir : b.x, yLine});
        Arrow({a.x, yLine}, -dir, 0);
        if (!oneSided) Arrow({b.x, yLine}, dir, 0);
    }
    // The label stands on the far side of the line from what it measures.
    if (down < 0)
        Text({(a.x + b.x) / 2, yLine - 1}, label, Anchor::Above, kDimension);
    else
        Text({(a.x + b.x) / 2, yLine + 1}, label, Anchor::Below, kDimension);
}

void Sketch::DimV(Point a, Point b, int xLine, const std::string& label, bool oneSided) {
    Pen(PenStyle::Solid, 1, kDimension);
    // The same scheme as DimH turned by a quarter: a decides the side, and a line at a's own x
    // counts as left.
    const int right = xLine > a.x ? 1 : -1;
    if (std::abs(a.x - xLine) > 2) Line({a.x + 2 * right, a.y}, {xLine + 3 * right, a.y});
    if (!oneSided && std::abs(b.x - xLine) > 2) Line({b.x + 2 * right, b.y}, {xLine + 3 * right, b.y});
    const int dir = b.y >= a.y ? 1 : -1;
    const bool tight = std::abs(b.y - a.y) < 16 && !oneSided;
    if (tight) {
        Line({xLine, a.y - 9 * dir}, {xLine, b.y + 9 * dir});
        Arrow({xLine, a.y}, 0, dir);
        Arrow({xLine, b.y}, 0, -dir);
    } else {
        Line({xLine, a.y}, {xLine, oneSided ? b.y + 8 * dir : b.y});
        Arrow({xLine, a.y}, 0, -dir);
        if (!oneSided) Arrow({xLine, b.y}, 0, dir);
    }
    // The label begins where the extension lines end, 3 pixels past the dimension line.
    const Point at{xLine + 3 * right, (a.y + b.y) / 2};
    Text(at, label, right > 0 ? Anchor::Right : Anchor::Left, kDimension);
}

void Sketch::Leader(Point target, const std::string& label, const std::vector<Point>& ways, unsigned rgb) {
    // Any sideways part decides the anchor, so (1, -1) puts the label at the right, not above.
    auto anchorFor = [](Point way) {
        if (way.x == 0) return way.y < 0 ? Anchor::Above : Anchor::Below;
        return way.x < 0 ? Anchor::Left : Anchor::Right;
    };
    Point chosen = target;
    Anchor anchor = Anchor::Centre;
    bool found = false;
    // All ways are tried at one reach before the next, from 10 to 87 pixels. Dividing by the
    // length makes diagonals reach equally far: (1, -1) at reach 10 gives (7, -7). A way must
    // therefore not be (0, 0).
    for (int k = 0; k < 12 && !found; ++k) {
        for (const Point& way : ways) {
            const int reach = 10 + 7 * k;
            const double length = std::hypot(way.x, way.y);
            const Point at{target.x + static_cast<int>(std::lround(way.x * reach / length)),
                           target.y + static_cast<int>(std::lround(way.y * reach / length))};
            if (Free(TextBox(at, label, anchorFor(way)))) {
                chosen = at;
                anchor = anchorFor(way);
                found = true;
                break;
            }
        }
    }
    if (!found) {
        // Nowhere free: the nearest place inside the picture.
        const Point way = ways.empty() ? Point{0, -1} : ways.front();
        anchor = anchorFor(way);
        chosen = {target.x + way.x * 10, target.y + way.y * 10};
        Box b = TextBox(chosen, label, anchor);
        // Shifts the label back by what sticks out: a box starting at -5 moves 5 to the right. It
        // may still cover another text.
        chosen.x += std::max(0, -b.left) - std::max(0, b.right - m_width);
        chosen.y += std::max(0, -b.top) - std::max(0, b.bottom - m_height);
    }
    Pen(PenStyle::Solid, 1, rgb);
    Line(target, chosen);
    m_painter.FillPolygon({{target.x - 1, target.y - 1}, {target.x + 2, target.y - 1}, {target.x + 2, target.y + 2},
                           {target.x - 1, target.y + 2}},
                          rgb);
    Text(chosen, label, anchor, rgb);
}

// Uses the view in force at the call; a later SetView does not move the points returned.
std::vector<Point> Pixels(const Sketch& sketch, const std::vector<std::pair<double, double>>& points) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back(sketch.P(p.first, p.second));
    return out;
}

}  // namespace zum::resources::pictures
