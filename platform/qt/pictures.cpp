/*
 * Turns the drawing calls of the bitmap resources into Qt painting and hands out the results as
 * pixmaps, whole or cut into toolbar buttons. BitmapPicture makes a pixmap of the registered size
 * and lets PaintBitmap run the resource's drawing through a PicturePainter; a gradient fills in
 * when that reports no drawing. ToolbarButtonPicture cuts from the same picture, but refuses
 * bitmaps without a drawing, so that callers can choose another icon.
 */
#include "platform/qt/pictures.h"

#include <QBitmap>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

#include "platform/application.h"
#include "platform/bitmap_drawing.h"
#include "platform/dialog_template.h"
#include "platform/qt/screenshots.h"

namespace platform::qtui {
namespace {

// Takes the colour as 0xRRGGBB: 0x1c3a57 gives red 0x1c, green 0x3a and blue 0x57.
QColor Colour(unsigned rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// The painter of the pictures: smooth lines and texts, filled polygons and
// coloured texts, one unit per pixel.
class PicturePainter : public Painter {
public:
    explicit PicturePainter(QPainter& painter) : m_painter(painter) {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(Qt::black, 1));
    }

    void SetPen(PenStyle style, int width, unsigned rgb) override {
        // Indexed by the numeric value of PenStyle, so the order must follow that enum.
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DotLine, Qt::NoPen};
        QPen pen(Colour(rgb), std::max(width, 1));
        pen.setStyle(styles[static_cast<int>(style)]);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
    }
    void SetInvert(bool) override {}
    // The half unit puts a one-pixel line on the pixel's centre; on whole coordinates antialiasing
    // would smear it over two rows.
    void MoveTo(int x, int y) override { m_current = QPointF(x + 0.5, y + 0.5); }
    void LineTo(int x, int y) override {
        const QPointF to(x + 0.5, y + 0.5);
        m_painter.drawLine(m_current, to);
        m_current = to;
    }
    void Polyline(const std::vector<Point>& points) override {
        QPolygonF polygon;
        for (const Point& p : points) polygon << QPointF(p.x + 0.5, p.y + 0.5);
        m_painter.drawPolyline(polygon);
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        // Right and bottom are exclusive: from 0 to 10 the outline starts at 0.5 and is 9 wide, so
        // it ends on pixel 9.
        m_painter.drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        m_painter.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
    }
    void SetFont(const std::string& face, int height, int) override {
        QFont font;
        font.setFamilies({QString::fromStdString(face), QStringLiteral("WenQuanYi Micro Hei")});
        // The sign of the height is dropped, and the minimum of 1 is there because Qt rejects a
        // pixel size of 0.
        font.setPixelSize(std::max(std::abs(height), 1));
        m_painter.setFont(font);
    }
    void TextOut(int x, int y, const std::string& text) override {
        // Qt draws text with the pen, so the line pen is put back afterwards.
        const QPen pen = m_painter.pen();
        m_painter.setPen(m_textColour);
        // y is the top of the text while Qt wants the baseline, hence the ascent.
        m_painter.drawText(QPoint(x, y + m_painter.fontMetrics().ascent()), QString::fromStdString(text));
        m_painter.setPen(pen);
    }
    void FillPolygon(const std::vector<Point>& points, unsigned rgb) override {
        QPolygon polygon;
        for (const Point& p : points) polygon << QPoint(p.x, p.y);
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        m_painter.fillPath(path, Colour(rgb));
    }
    void SetTextColor(unsigned rgb) override { m_textColour = Colour(rgb); }

private:
    QPainter& m_painter;
    QPointF m_current;
    QColor m_textColour = Qt::black;
};

// The title shown on large plain pictures: the main window's title without
// the document, else the application's name.
QString ProgramTitle() {
    std::string title;
    if (const Application* app = TheApp()) title = app->Template().Field(0);
    if (title.empty()) title = LoadString(57344);
    return QString::fromStdString(title);
}

void PlainPicture(QPainter& p, int width, int height) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    gradient.setColorAt(1, QColor(0xdd, 0xe8, 0xf2));
    p.fillRect(QRect(0, 0, width, height), gradient);
    p.setPen(QColor(0x1c, 0x3a, 0x57));
    p.drawRect(0, 0, width - 1, height - 1);
    // Smaller pictures stay without a title. At a height of 100 the text is 10 pixels high,
    // centred in the upper two thirds.
    if (width >= 300 && height >= 100) {
        QFont font = p.font();
        font.setPixelSize(height / 10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, width, height * 2 / 3), Qt::AlignCenter, ProgramTitle());
    }
}

}  // namespace

bool PaintBitmap(QPainter& painter, int bitmapId) {
    // The drawing changes hints, pen and font; restoring them gives the caller's painter back as
    // it was, also for PlainPicture after a failed drawing.
    painter.save();
    PicturePainter picturePainter(painter);
    const bool drawn = DrawBitmap(bitmapId, picturePainter);
    painter.restore();
    return drawn;
}

QPixmap BitmapPicture(int bitmapId) {
    int width = 0, height = 0;
    if (!FindBitmap(bitmapId, width, height) || width <= 0 || height <= 0) return {};
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    if (!PaintBitmap(p, bitmapId)) PlainPicture(p, width, height);
    return pixmap;
}

QPixmap ToolbarButtonPicture(int bitmapId, int index, int width, int height) {
    const std::vector<int> drawn = DrawnBitmapIds();
    if (std::find(drawn.begin(), drawn.end(), bitmapId) == drawn.end()) return {};
    const QPixmap strip = BitmapPicture(bitmapId);
    // With 16-pixel buttons on a strip 64 wide, index 3 ends at 64 and fits, while index 4 would
    // need 80.
    if (strip.isNull() || index < 0 || (index + 1) * width > strip.width() || height > strip.height()) return {};
    // The button face colour of a toolbar bitmap is transparent.
    QPixmap button = strip.copy(index * width, 0, width, height);
    // Only pixels of exactly this grey become transparent; blended edge pixels stay.
    button.setMask(button.createMaskFromColor(QColor(0xc0, 0xc0, 0xc0)));
    return button;
}

}  // namespace platform::qtui

namespace platform {

bool SaveBitmapPicture(int bitmapId, const std::string& path) {
    const QPixmap picture = qtui::BitmapPicture(bitmapId);
    return !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform
