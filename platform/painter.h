#pragma once
// What a view draws with: one logical unit per pixel, y growing downwards.
#include <string>
#include <vector>

namespace platform {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

enum class PenStyle { Solid, Dash, Dot, Null };

class Painter {
public:
    virtual ~Painter() = default;
    virtual void SetPen(PenStyle style, int width, unsigned rgb) = 0;
    // Inverting mode: drawing the same figure twice restores the picture.
    virtual void SetInvert(bool invert) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const std::vector<Point>& points) = 0;
    // A hollow rectangle.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Text at its top-left corner (UTF-8), in the font last chosen.
    virtual void SetFont(const std::string& face, int height, int width) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    // For pictures: a filled polygon without outline, and the colour of the
    // texts that follow (black until set). A painter that cannot fill draws
    // the polygon's outline in the pen last chosen.
    virtual void FillPolygon(const std::vector<Point>& points, unsigned rgb);
    virtual void SetTextColor(unsigned rgb);
};

// A painter that keeps what was drawn as text lines, for the headless host
// and for tests: "line 10 10 20 20", "text 5 5 A1", "pen solid 1 000000".
class RecordingPainter : public Painter {
public:
    void SetPen(PenStyle style, int width, unsigned rgb) override;
    void SetInvert(bool invert) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Point>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void SetFont(const std::string& face, int height, int width) override;
    void TextOut(int x, int y, const std::string& text) override;
    void FillPolygon(const std::vector<Point>& points, unsigned rgb) override;
    void SetTextColor(unsigned rgb) override;

    std::vector<std::string> ops;
    Point current;
};

}  // namespace platform
