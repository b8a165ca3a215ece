#include "platform/qt/qt_painter.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform::qtui {
namespace {

// A Windows figure covers left..right-1 and top..bottom-1; a stroked QRect
// covers one pixel more than its size.
QRect OutlineRect(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
}

}  // namespace

QtPainter::QtPainter(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(Qt::black, 0));
}

void QtPainter::SetPen(PenStyle style, int width, unsigned rgb) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::NoPen};
    // Width 0 is the thinnest line at any scale, as a cosmetic pen in Qt.
    QPen pen(QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff), width);
    pen.setStyle(styles[static_cast<int>(style)]);
    m_painter.setPen(pen);
}

void QtPainter::SetInvert(bool invert) {
    m_painter.setCompositionMode(invert ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
}

void QtPainter::MoveTo(int x, int y) { m_current = QPoint(x, y); }

void QtPainter::LineTo(int x, int y) {
    m_painter.drawLine(m_current, QPoint(x, y));
    m_current = QPoint(x, y);
}

void QtPainter::Polyline(const std::vector<Point>& points) {
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    m_painter.drawPolyline(polygon);
}

void QtPainter::Rectangle(int left, int top, int right, int bottom) {
    m_painter.drawRect(OutlineRect(left, top, right, bottom));
}

void QtPainter::Ellipse(int left, int top, int right, int bottom) {
    m_painter.drawEllipse(OutlineRect(left, top, right, bottom));
}

void QtPainter::SetFont(const std::string& face, int height, int width) {
    // A negative height is the characters' height, a positive one the
    // cell's; a width of 0 keeps the face's own proportions.
    QFont font;
    font.setFamilies({QString::fromStdString(face), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(std::max(std::abs(height), 1));
    if (width > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) font.setStretch(std::clamp(width * 100 / natural, 1, 4000));
    }
    m_painter.setFont(font);
}

void QtPainter::TextOut(int x, int y, const std::string& text) {
    const QPen pen = m_painter.pen();
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPoint(x, y + m_painter.fontMetrics().ascent()), QString::fromStdString(text));
    m_painter.setPen(pen);
}

}  // namespace platform::qtui
