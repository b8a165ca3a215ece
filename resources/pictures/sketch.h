#pragma once
// Drawing helpers for the pictures of the bitmap resources: a model-to-pixel
// transform, pens and fills of the sketches, dimension lines and labels that
// keep clear of each other and inside the picture.
#include <string>
#include <vector>

#include "platform/painter.h"

namespace zum::resources::pictures {

using platform::PenStyle;
using platform::Point;

// Colours of the sketches.
constexpr unsigned kPaper = 0xffffff;
constexpr unsigned kInk = 0x000000;
constexpr unsigned kConcrete = 0xdcdcdc;
constexpr unsigned kDimension = 0x1f4e9a;
constexpr unsigned kAxis = 0x7f7f7f;
constexpr unsigned kMainBar = 0xc00000;
constexpr unsigned kAuxBar = 0x00803a;

// The face of the labels and the room a text takes: the sketches keep
// their texts inside the picture by these widths, which are not smaller
// than what the window host's fonts need.
extern const char* const kLabelFace;
int TextWidth(const std::string& utf8, int height);
int TextHeight(int height);

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Intersects(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Where a text stands relative to its anchor point.
enum class Anchor { Centre, Left, Right, Above, Below };

class Sketch {
public:
    Sketch(platform::Painter& painter, int width, int height);

    platform::Painter& Painter() { return m_painter; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Model coordinates (y up) to pixels: pixel = origin + scale * model,
    // with y turned downwards.
    void SetView(double scale, double originX, double originY);
    // A flatter or taller picture: y drawn at its own scale.
    void SetView(double scaleX, double scaleY, double originX, double originY);
    Point P(double x, double y) const;
    int X(double x) const;
    int Y(double y) const;
    double Scale() const { return m_scale; }

    void Background(unsigned rgb);
    void Pen(PenStyle style, int width, unsigned rgb);
    void Line(Point a, Point b);
    void Polyline(const std::vector<Point>& points);
    void Fill(const std::vector<Point>& points, unsigned rgb);

    void SetFontHeight(int height);
    int FontHeight() const { return m_fontHeight; }
    // The box a text would take at the anchor.
    Box TextBox(Point at, const std::string& text, Anchor anchor) const;
    // Draws a text on a paper-coloured ground and keeps its box.
    void Text(Point at, const std::string& text, Anchor anchor, unsigned rgb = kInk);
    // The same on the picture as it is (a title over a coloured ground).
    void Caption(Point at, const std::string& text, Anchor anchor, unsigned rgb);
    // True when the box lies inside the picture and on no text drawn yet.
    bool Free(const Box& box) const;
    // Keeps a region clear of later labels (for example a figure).
    void Reserve(const Box& box) { m_taken.push_back(box); }

    // Dimension lines with arrows and the label beside the line. A and b
    // are the measured points; extension lines run from them to the line.
    // With oneSided the line has an arrow at a only and runs on past b (the
    // half of a symmetric dimension).
    void DimH(Point a, Point b, int yLine, const std::string& label, bool oneSided = false);
    void DimV(Point a, Point b, int xLine, const std::string& label, bool oneSided = false);

    // A label joined to a point by a leader; the label goes the first free
    // way of those given (dx, dy steps), nearer before farther.
    void Leader(Point target, const std::string& label, const std::vector<Point>& ways, unsigned rgb = kInk);

    void Arrow(Point tip, int dx, int dy);

private:
    platform::Painter& m_painter;
    int m_width, m_height;
    double m_scale = 1, m_scaleY = 1, m_originX = 0, m_originY = 0;
    void PutText(Point at, const std::string& text, Anchor anchor, unsigned rgb, bool ground);

    int m_fontHeight = 12;
    std::vector<Box> m_taken;
};

// A polygon of model points in pixels.
std::vector<Point> Pixels(const Sketch& sketch, const std::vector<std::pair<double, double>>& points);

}  // namespace zum::resources::pictures
