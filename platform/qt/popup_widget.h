#pragma once
// A window without caption or frame that shows a bitmap's picture, centred
// on the screen and above the other windows (the splash window).
#include <QPixmap>
#include <QWidget>

#include "platform/popup_window.h"

namespace platform::qtui {

class PopupWidget : public QWidget {
public:
    explicit PopupWidget(PopupWindow& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

}  // namespace platform::qtui
