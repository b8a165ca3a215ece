#pragma once
// The main window's client area: the program's view paints into a picture
// of the area kept here, so that drawing on the client area outside
// painting (the inverted rubber band) works on the same pixels and a second
// inverted drawing restores them. Mouse input goes through the
// application's message dispatch.
#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/application.h"
#include "platform/painter.h"

namespace platform::qtui {

class ViewWidget : public QWidget {
public:
    ViewWidget(Application& app, QWidget* parent);

    // The view paints again from the start at the next paint.
    void Invalidate();
    // A painter on the client area outside painting.
    std::unique_ptr<Painter> ClientPainter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Render();
    void Dispatch(int messageId, const QPoint& at);

    Application& m_app;
    QImage m_canvas;
    bool m_dirty = true;
    bool m_grabbing = false;
};

}  // namespace platform::qtui
