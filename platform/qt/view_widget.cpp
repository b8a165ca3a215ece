#include "platform/qt/view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/modal_loops.h"
#include "platform/qt/qt_painter.h"
#include "platform/view.h"

namespace platform::qtui {
namespace {

struct CanvasHolder {
    explicit CanvasHolder(QImage& canvas) : canvasPainter(&canvas) {}
    QPainter canvasPainter;
};

// A painter on the kept picture; the widget shows the result when the
// program lets the painter go.
class CanvasPainter : private CanvasHolder, public QtPainter {
public:
    CanvasPainter(QImage& canvas, QWidget& widget)
        : CanvasHolder(canvas), QtPainter(canvasPainter), m_widget(widget) {}
    ~CanvasPainter() override {
        canvasPainter.end();
        m_widget.update();
    }

private:
    QWidget& m_widget;
};

int ButtonMessage(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return WM_LBUTTONDOWN;
        case Qt::RightButton: return WM_RBUTTONDOWN;
        case Qt::MiddleButton: return WM_MBUTTONDOWN;
        default: return 0;
    }
}

}  // namespace

ViewWidget::ViewWidget(Application& app, QWidget* parent) : QWidget(parent), m_app(app) {
    setObjectName(QStringLiteral("view"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The view follows the mouse between the two clicks of a rubber band.
    setMouseTracking(true);
}

void ViewWidget::Invalidate() {
    m_dirty = true;
    update();
}

void ViewWidget::Render() {
    if (m_canvas.size() != size()) m_canvas = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
    if (View* view = m_app.GetView()) {
        QPainter painter(&m_canvas);
        QtPainter target(painter);
        view->OnDraw(target);
    }
    m_dirty = false;
}

std::unique_ptr<Painter> ViewWidget::ClientPainter() {
    if (m_dirty || m_canvas.size() != size()) Render();
    return std::make_unique<CanvasPainter>(m_canvas, *this);
}

void ViewWidget::paintEvent(QPaintEvent*) {
    if (m_dirty || m_canvas.size() != size()) Render();
    QPainter(this).drawImage(0, 0, m_canvas);
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    if (View* view = m_app.GetView()) view->SetClientSize(width(), height());
    m_dirty = true;
    QWidget::resizeEvent(event);
}

void ViewWidget::Dispatch(int messageId, const QPoint& at) {
    Message message;
    message.id = messageId;
    message.x = at.x();
    message.y = at.y();
    m_app.DispatchMessage(message);
    // The view captures the mouse between the clicks of a pan or zoom.
    View* view = m_app.GetView();
    const bool capture = view && view->HasCapture();
    if (capture && !m_grabbing) grabMouse();
    if (!capture && m_grabbing) releaseMouse();
    m_grabbing = capture;
    ModalLoops::Check();
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (const int id = ButtonMessage(event->button())) Dispatch(id, event->position().toPoint());
}

// A quick second click is a second button press, as the view's window has
// no double clicks.
void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ViewWidget::mouseMoveEvent(QMouseEvent* event) { Dispatch(WM_MOUSEMOVE, event->position().toPoint()); }

}  // namespace platform::qtui
