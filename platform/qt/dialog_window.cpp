/*
 * Puts a DialogPanel into a top-level window and runs it modally or modelessly. Enter, Escape and
 * the close box go to the panel, which passes them to the dialog, so the window never closes
 * itself on a key or click. After each action the panel calls ModalLoops::Check, and RunModal's
 * loop lasts until the dialog has ended or the panel is detached. Both ways of showing place the
 * window first.
 */
#include "platform/qt/dialog_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/modal_loops.h"

namespace platform::qtui {

// Without a parent, the top-level widget named "mainWindow" serves as owner. A hidden owner still
// chooses the screen, but the window is then centred on that screen's free area.
void PlaceOnOwnersScreen(QWidget* window) {
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mainWindow") && w != window) owner = w;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    QRect place(QPoint(0, 0), window->size());
    const QPoint centre = owner && owner->isVisible() ? owner->frameGeometry().center() : area.center();
    // An owner straddling two screens can have its centre outside this one.
    place.moveCenter(area.contains(centre) ? centre : area.center());
    // The title bar the window manager adds lies above the window's own
    // area; before the first showing its height is not known yet.
    const int frameTop = std::max(window->geometry().top() - window->frameGeometry().top(),
                                  window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The outer max wins when the window is too wide: with area 0 to 1365 and width 1400, min
    // gives at most -34 and max brings it back to 0, so the left edge stays visible.
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    place.moveTop(std::max(area.top() + frameTop, std::min(place.top(), area.bottom() + 1 - place.height())));
    if (window->windowHandle()) window->windowHandle()->setScreen(screen);
    window->move(place.topLeft());
}

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_panel(new DialogPanel(dialog)) {
    setObjectName(QStringLiteral("dialog%1").arg(dialog.TemplateId()));
    const DialogTemplate* t = FindDialogTemplate(dialog.TemplateId());
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (t && (t->style & DS_NOCAPTION)) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        auto* frame = new QFrame;
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(m_panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame);
    } else {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        layout->setContentsMargins(0, 0, 0, 0);
        // The panel was created without a parent; adding it to the layout makes this window its
        // owner.
        layout->addWidget(m_panel);
    }
    m_panel->SetAfterAction([] { ModalLoops::Check(); });
    SyncCaption();
}

void DialogWindow::SyncCaption() { setWindowTitle(QString::fromStdString(m_dialog.WindowText())); }

void DialogWindow::RunModal() {
    setWindowModality(Qt::ApplicationModal);
    m_panel->SyncFocus();
    PlaceOnOwnersScreen(this);
    show();
    raise();
    activateWindow();
    m_panel->SyncFocus();
    // Detached() is tested first, so a dialog that has gone away is not asked.
    ModalLoops::Run([this] { return m_panel->Detached() || m_dialog.IsEnded(); });
    hide();
}

void DialogWindow::ShowModeless(bool show) {
    if (!show) {
        hide();
        return;
    }
    // A window already showing keeps the position the user gave it.
    if (!isVisible()) PlaceOnOwnersScreen(this);
    QDialog::show();
    raise();
    // Shown in the middle of a computation: paint it now.
    ModalLoops::Pump();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_panel->PressEnter();
        return;
    }
    QDialog::keyPressEvent(event);   // Escape comes back as reject()
}

// QDialog::reject is not called, since it would hide the window before the dialog has decided.
void DialogWindow::reject() { m_panel->PressEscape(); }

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides whether it closes; the window only follows.
    event->ignore();
    m_panel->PressCloseBox();
}

}  // namespace platform::qtui
