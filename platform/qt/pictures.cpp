#include "platform/qt/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "platform/application.h"
#include "platform/dialog_template.h"

namespace platform::qtui {
namespace {

// The title shown on large pictures: the main window's title without the
// document, else the application's name.
QString ProgramTitle() {
    std::string title;
    if (const Application* app = TheApp()) title = app->Template().Field(0);
    if (title.empty()) title = LoadString(57344);
    return QString::fromStdString(title);
}

}  // namespace

QPixmap BitmapPicture(int bitmapId) {
    int width = 0, height = 0;
    if (!FindBitmap(bitmapId, width, height) || width <= 0 || height <= 0) return {};
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    gradient.setColorAt(1, QColor(0xdd, 0xe8, 0xf2));
    p.fillRect(pixmap.rect(), gradient);
    p.setPen(QColor(0x1c, 0x3a, 0x57));
    p.drawRect(0, 0, width - 1, height - 1);
    if (width >= 300 && height >= 100) {
        QFont font = p.font();
        font.setPixelSize(height / 10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, width, height * 2 / 3), Qt::AlignCenter, ProgramTitle());
    }
    return pixmap;
}

}  // namespace platform::qtui
