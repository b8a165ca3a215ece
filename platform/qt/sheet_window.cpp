/*
 * Shows a property sheet as a tabbed Qt dialog in which the sheet, not Qt, decides which page is
 * active and when the window ends. The constructor lays out an empty slot per page, AddPage fills
 * them, and RunModal takes the title and buttons and loops until the sheet has ended. Clicks and
 * keys become calls on the sheet, after which AfterAction brings the tab back in line and has the
 * modal loops check. Tab changes made by the code itself are marked with m_syncing, so that
 * TabChosen does not take them for the user's.
 */
#include "platform/qt/sheet_window.h"

#include "platform/qt/dialog_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/qt/modal_loops.h"

namespace platform::qtui {
namespace {
constexpr int kHelpButton = 9;
constexpr int kApplyButton = 12321;
}  // namespace

SheetWindow::SheetWindow(PropertySheet& sheet, QWidget* parent)
    : QDialog(parent), m_sheet(sheet), m_tabs(new QTabWidget) {
    setObjectName(QStringLiteral("sheet"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    // Slots and tabs are added in page order, so one index serves the sheet's page, its slot and
    // its tab.
    for (int i = 0; i < sheet.PageCount(); ++i) {
        auto* slot = new QWidget;
        auto* slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_slots.push_back(slot);
        m_tabs->addTab(slot, QString());
    }
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
    // Connected after the tabs are added: the first tab added becomes current and emits this
    // signal, which would otherwise call into the sheet during construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { TabChosen(index); });
}

// The window is made while the sheet's first page is created, before the
// sheet's own initialisation has set its title and hidden buttons; the
// title, the tabs' captions and the buttons are taken when it is shown.
void SheetWindow::TakeSheetSettings() {
    setWindowTitle(QString::fromStdString(m_sheet.Title()));
    for (int i = 0; i < m_sheet.PageCount(); ++i)
        m_tabs->setTabText(i, QString::fromStdString(m_sheet.Page(i)->WindowText()));
    // A later run refreshes the title and captions but keeps the buttons made the first time.
    if (m_buttonsMade) return;
    m_buttonsMade = true;
    QHBoxLayout* buttons = m_buttons;
    if ((m_ok = AddButton(IDOK, QStringLiteral("确定")))) {
        m_ok->setDefault(true);
        buttons->addWidget(m_ok);
        connect(m_ok, &QPushButton::clicked, this, [this] { PressOK(); });
    }
    if (QPushButton* cancel = AddButton(IDCANCEL, QStringLiteral("取消"))) {
        buttons->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, [this] { PressCancel(); });
    }
    // Pages never report changes, so Apply stays greyed as on the original
    // platform.
    if (QPushButton* apply = AddButton(kApplyButton, QStringLiteral("应用(&A)"))) {
        apply->setEnabled(false);
        buttons->addWidget(apply);
    }
    // Help opens the program's manual, as F1 does.
    if (QPushButton* help = AddButton(kHelpButton, QStringLiteral("帮助"))) {
        buttons->addWidget(help);
        connect(help, &QPushButton::clicked, this, [] {
            if (TheApp()) TheApp()->OnHelp();
        });
    }
}

// Returns null for a button the sheet hides, so callers must test the result. The button has no
// parent until the caller puts it in the layout. With TabFocus a click does not move the focus by
// itself; PressOK does that once the page has let go of it.
QPushButton* SheetWindow::AddButton(int id, const QString& text) {
    if (m_sheet.IsButtonHidden(id)) return nullptr;
    auto* button = new QPushButton(text);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Finds the slot by the page's address; a page that is not in the sheet is not added or counted.
// The callback holds this window, so the panel must not report actions after the window is gone.
void SheetWindow::AddPage(PropertyPage& page, DialogPanel* panel) {
    for (int i = 0; i < m_sheet.PageCount(); ++i) {
        if (m_sheet.Page(i) != &page) continue;
        m_slots[i]->layout()->addWidget(panel);
        panel->SetAfterAction([this] { AfterAction(); });
        ++m_livePages;
    }
}

// Only hides the panel, without deleting it. The count is right only if each call matches an
// earlier AddPage: with two live pages the first call returns 1, the second 0.
int SheetWindow::RemovePage(DialogPanel* panel) {
    panel->hide();
    return --m_livePages;
}

void SheetWindow::SyncActive() {
    const int active = m_sheet.ActiveIndex();
    // A negative index means no page is active yet, and the tab is left alone.
    if (active < 0 || active == m_tabs->currentIndex()) return;
    // setCurrentIndex emits currentChanged before it returns, so the flag must be set around the
    // call.
    m_syncing = true;
    m_tabs->setCurrentIndex(active);
    m_syncing = false;
}

void SheetWindow::AfterAction() {
    SyncActive();
    ModalLoops::Check();
}

void SheetWindow::RunModal() {
    // Comes before placing and showing, because captions and buttons change the size of the
    // fixed-size window.
    TakeSheetSettings();
    setWindowModality(Qt::ApplicationModal);
    SyncActive();
    PlaceOnOwnersScreen(this);
    show();
    raise();
    activateWindow();
    ModalLoops::Run([this] { return m_sheet.IsEnded(); });
    hide();
}

void SheetWindow::TabChosen(int index) {
    if (m_syncing) return;
    // Clicking a tab takes the focus from the page's edit first; a message
    // shown then keeps the page.
    const int active = m_sheet.ActiveIndex();
    if (active >= 0) {
        PropertyPage* page = m_sheet.Page(active);
        // A message box during the focus change is noticed by comparing counts. With page 0 active
        // and tab 2 clicked, a message skips SetActivePage, and the tab, which Qt has already
        // switched, goes back to 0 below.
        const int boxes = page->MessageBoxesShown();
        page->UserFocus(IDC_STATIC);
        // Qt's focus follows only if the page really gave up its own.
        if (page->FocusedItem() == IDC_STATIC) m_tabs->tabBar()->setFocus(Qt::MouseFocusReason);
        if (page->MessageBoxesShown() == boxes) m_sheet.SetActivePage(index);
    } else {
        m_sheet.SetActivePage(index);
    }
    m_syncing = true;
    m_tabs->setCurrentIndex(m_sheet.ActiveIndex());
    m_syncing = false;
    AfterAction();
}

void SheetWindow::PressOK() {
    const int active = m_sheet.ActiveIndex();
    if (active >= 0) {
        PropertyPage* page = m_sheet.Page(active);
        const int boxes = page->MessageBoxesShown();
        page->UserFocus(IDOK);
        if (page->FocusedItem() == IDOK)
            if (m_ok) m_ok->setFocus(Qt::MouseFocusReason);
        // A message shown while the edit lost the focus cancels the OK, and the sheet stays open.
        if (page->MessageBoxesShown() != boxes) return AfterAction();
    }
    m_sheet.UserOK();
    AfterAction();
}

void SheetWindow::PressCancel() {
    m_sheet.UserCancel();
    AfterAction();
}

// Enter goes straight to the sheet's OK, without the focus step of PressOK, and does not reach
// QDialog, which would click the default button. Other keys go on to QDialog, where Escape ends in
// reject.
void SheetWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_sheet.UserOK();
        AfterAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Does not call QDialog::reject, which would hide the window even if the sheet had not ended.
void SheetWindow::reject() { PressCancel(); }

void SheetWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window; RunModal hides it once the sheet has
    // ended.
    event->ignore();
    PressCancel();
}

}  // namespace platform::qtui
