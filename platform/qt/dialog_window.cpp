#include "platform/qt/dialog_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/qt/modal_loops.h"

namespace platform::qtui {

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
        layout->addWidget(m_panel);
    }
    m_panel->SetAfterAction([] { ModalLoops::Check(); });
    SyncCaption();
}

void DialogWindow::SyncCaption() { setWindowTitle(QString::fromStdString(m_dialog.WindowText())); }

void DialogWindow::RunModal() {
    setWindowModality(Qt::ApplicationModal);
    m_panel->SyncFocus();
    show();
    raise();
    activateWindow();
    m_panel->SyncFocus();
    ModalLoops::Run([this] { return m_panel->Detached() || m_dialog.IsEnded(); });
    hide();
}

void DialogWindow::ShowModeless(bool show) {
    if (!show) {
        hide();
        return;
    }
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

void DialogWindow::reject() { m_panel->PressEscape(); }

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides whether it closes; the window only follows.
    event->ignore();
    m_panel->PressCloseBox();
}

}  // namespace platform::qtui
