#pragma once
// The view's painter on a QPainter: one unit per pixel, no antialiasing
// (lines land on the same pixels as the Windows program drew them), and an
// inverting mode in which drawing a figure twice restores the picture.
#include <QFont>
#include <QPainter>

#include "platform/painter.h"

namespace platform::qtui {

class QtPainter : public Painter {
public:
    explicit QtPainter(QPainter& painter);

    void SetPen(PenStyle style, int width, unsigned rgb) override;
    void SetInvert(bool invert) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Point>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void SetFont(const std::string& face, int height, int width) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    QPainter& m_painter;
    QPoint m_current;
};

}  // namespace platform::qtui
