/*
 * Renders the bitmap once at construction, gives the widget the popup's size and centres it on the
 * primary screen; each paint event then just copies the kept picture.
 */
#include "platform/qt/popup_widget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/qt/pictures.h"

namespace platform::qtui {

PopupWidget::PopupWidget(PopupWindow& window)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(BitmapPicture(window.BitmapId())) {
    setObjectName(QStringLiteral("popup%1").arg(window.BitmapId()));
    // Qt no longer erases the background before paintEvent, which saves a flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(window.Width(), window.Height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->geometry().center());
        move(r.topLeft());
    }
}

void PopupWidget::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, m_picture); }

}  // namespace platform::qtui
