/*
 * Turns live Qt widgets into PNG files: a widget is grabbed, framed with a one-pixel border and,
 * where wanted, a drawn title bar, then saved. The main window is taken as it already stands,
 * while a dialog is created, prepared, shown, grabbed and destroyed within one call. Both paths
 * pump events before grabbing, so what the pump delivers is in the picture.
 */
#include "platform/qt/screenshots.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/qt/dialog_panel.h"
#include "platform/qt/modal_loops.h"

namespace platform {
namespace {

using qtui::ModalLoops;

constexpr int kCaptionHeight = 24;

// The window's picture under a title bar with its caption, as a window
// manager would frame it.
QImage Framed(const QPixmap& client, const QString& caption, bool withCaption) {
    const int top = withCaption ? kCaptionHeight : 0;
    // The border adds a pixel on every side: a 300x200 client gives 302x226 with a caption and
    // 302x202 without.
    QImage image(client.width() + 2, client.height() + top + 2, QImage::Format_RGB32);
    image.fill(QColor(0x5a, 0x6e, 0x82));
    QPainter p(&image);
    if (withCaption) {
        QLinearGradient gradient(0, 0, image.width(), 0);
        gradient.setColorAt(0, QColor(0x1c, 0x3a, 0x57));
        gradient.setColorAt(1, QColor(0x6f, 0x93, 0xb8));
        p.fillRect(QRect(1, 1, image.width() - 2, kCaptionHeight), gradient);
        QFont font = QApplication::font();
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The caption's box ends 32 pixels before the right edge, clear of the close sign's box,
        // which starts at 26.
        p.drawText(QRect(8, 1, image.width() - 40, kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft, caption);
        p.drawText(QRect(image.width() - 26, 1, 20, kCaptionHeight), Qt::AlignCenter, QStringLiteral("×"));
    }
    p.drawPixmap(1, 1 + top, client);
    return image;
}

}  // namespace

bool SaveMainWindowPicture(const std::string& path) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("mainWindow") || !w->isVisible()) continue;
        ModalLoops::Pump();
        return Framed(w->grab(), w->windowTitle(), true).save(QString::fromStdString(path), "PNG");
    }
    return false;
}

bool SaveDialogPicture(int templateId, const std::string& path) { return SaveDialogPicture(templateId, path, {}); }

bool SaveDialogPicture(int templateId, const std::string& path, const std::function<void(Dialog&)>& prepare) {
    const DialogTemplate* t = FindDialogTemplate(templateId);
    if (!t) return false;
    Dialog dialog(templateId);
    if (!dialog.Create()) return false;
    // Runs after Create, so prepare finds the window made, and before it is shown.
    if (prepare) prepare(dialog);
    dialog.ShowWindow(true);
    // The cast is unchecked and holds only for a dialog whose window the Qt host made.
    auto* panel = static_cast<qtui::DialogPanel*>(dialog.hostData);
    QWidget* window = panel->window();
    ModalLoops::Pump();
    const bool saved = Framed(window->grab(), window->windowTitle(), !(t->style & DS_NOCAPTION))
                           .save(QString::fromStdString(path), "PNG");
    // The result is kept until here so that the dialog is destroyed even when saving fails.
    dialog.DestroyWindow();
    return saved;
}

}  // namespace platform
