#include "platform/qt/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include "platform/qt/modal_loops.h"
#include "platform/qt/pictures.h"
#include "platform/qt/view_widget.h"

namespace platform::qtui {
namespace {

const char* const kCommandProperty = "zumCommand";
// The toolbar's states are refreshed this often while the program is idle.
constexpr int kIdleRefreshMs = 250;
constexpr int kRecentFiles = ID_FILE_MRU_FILE4 - ID_FILE_MRU_FILE1 + 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Menu text of a command, searched through the popups.
std::string MenuText(const std::vector<MenuItem>& items, int id) {
    for (const MenuItem& item : items) {
        if (item.id == id && !item.IsPopup()) return item.text;
        const std::string inner = MenuText(item.children, id);
        if (!inner.empty()) return inner;
    }
    return {};
}

// A toolbar picture drawn from one character of the command's text.
QIcon GlyphIcon(const QString& glyph) {
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(0x1c, 0x3a, 0x57));
    p.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

// Pictures of the toolbar buttons: the style's own for the platform's
// standard commands, a character of the menu text for the program's.
QIcon CommandIcon(const QStyle* style, int id, const QString& text) {
    switch (id) {
        case ID_FILE_NEW: return style->standardIcon(QStyle::SP_FileIcon);
        case ID_FILE_OPEN: return style->standardIcon(QStyle::SP_DialogOpenButton);
        case ID_FILE_SAVE: return style->standardIcon(QStyle::SP_DialogSaveButton);
        case ID_APP_ABOUT: return style->standardIcon(QStyle::SP_MessageBoxInformation);
        case ID_CONTEXT_HELP:
        case ID_HELP: return style->standardIcon(QStyle::SP_TitleBarContextHelpButton);
        default: break;
    }
    QString glyph = text;
    glyph.remove(QLatin1Char('&'));
    return GlyphIcon(glyph.isEmpty() ? QStringLiteral("?") : glyph.left(1));
}

// The first local ".zum" file among the dropped ones.
QString DroppedProject(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("zum"), Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

}  // namespace

MainWindow::MainWindow(Application& app, int menuId) : m_app(app), m_view(new ViewWidget(app, this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(GlyphIcon(QStringLiteral("桥")));
    setCentralWidget(m_view);
    setAcceptDrops(true);
    if (const MenuResource* menu = FindMenu(menuId)) {
        for (const MenuItem& popup : menu->popups) menuBar()->addMenu(BuildPopup(popup, menuBar()));
        BuildToolbar(*menu);
        BuildAccelerators(*menu);
    }
    BuildStatusBar();
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (!ModalLoops::Pumping() && TheApp() == &m_app) RefreshToolbar();
    });
    m_idle.start(kIdleRefreshMs);
    SyncFromApp();
}

QAction* MainWindow::CommandAction(int id, const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::number(id));
    action->setProperty(kCommandProperty, id);
    // The string table holds the status-bar prompt, then "\n" and the tip.
    const QString prompt = Q(LoadString(id));
    if (!prompt.isEmpty()) {
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        const QString tip = prompt.section(QLatin1Char('\n'), 1);
        if (!tip.isEmpty()) action->setToolTip(tip);
    }
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

QMenu* MainWindow::BuildPopup(const MenuItem& popup, QWidget* parent) {
    // A popup without a title is a narrow blank item on the menu bar, as on
    // the original platform; Qt would leave it out altogether.
    auto* menu = new QMenu(popup.text.empty() ? QStringLiteral("   ") : Q(popup.text), parent);
    for (const MenuItem& item : popup.children) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            menu->addMenu(BuildPopup(item, menu));
        } else {
            // Qt shows the part after a tab as the key, as the resource means it.
            QAction* action = CommandAction(item.id, Q(item.text), menu);
            action->setEnabled(!item.grayed);
            menu->addAction(action);
            if (item.id == ID_FILE_MRU_FILE1) m_recentItem = action;
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshMenu(menu); });
    return menu;
}

void MainWindow::BuildToolbar(const MenuResource& menu) {
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QString::number(ID_VIEW_TOOLBAR));
    m_toolbar->setIconSize(QSize(16, 15));
    m_toolbar->setMovable(true);
    m_toolbar->setFloatable(false);
    m_toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    int button = 0;
    for (int id : menu.toolbar) {
        if (id == 0) {
            m_toolbar->addSeparator();
            continue;
        }
        const QString text = Q(MenuText(menu.popups, id));
        QAction* action = CommandAction(id, text, m_toolbar);
        // The buttons' pictures stand side by side in the toolbar bitmap,
        // which has the menu's resource id.
        const QPixmap picture = ToolbarButtonPicture(menu.id, button++, 16, 15);
        action->setIcon(picture.isNull() ? CommandIcon(style(), id, text) : QIcon(picture));
        if (action->toolTip().isEmpty() || action->toolTip() == text) action->setToolTip(QString(text).remove('&'));
        m_toolbar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolbar);
}

void MainWindow::BuildAccelerators(const MenuResource& menu) {
    for (const Accelerator& a : menu.accelerators) {
        auto* shortcut = new QShortcut(QKeySequence::fromString(Q(a.keys)), this);
        shortcut->setObjectName(QStringLiteral("accelerator%1").arg(a.command));
        const int id = a.command;
        connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
    }
}

void MainWindow::BuildStatusBar() {
    statusBar()->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    m_message = new QLabel;
    statusBar()->addWidget(m_message, 1);
    // The key indicators; the key states are not known here, so they show
    // greyed as when the keys are off.
    for (int indicator : {59137, 59138, 59139}) {
        auto* label = new QLabel(Q(LoadString(indicator)));
        label->setObjectName(QString::number(indicator));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
}

void MainWindow::SyncFromApp() {
    setWindowTitle(Q(m_app.MainWindowTitle()));
    if (const FrameWindow* frame = m_app.GetMainFrame()) {
        if (m_toolbar) m_toolbar->setVisible(frame->ToolBarVisible());
        statusBar()->setVisible(frame->StatusBarVisible());
        m_message->setText(Q(frame->MessageText()));
    }
    RefreshToolbar();
}

void MainWindow::RefreshAction(QAction* action) {
    const QVariant id = action->property(kCommandProperty);
    if (!id.isValid()) return;
    const CmdUI ui = m_app.QueryCommand(id.toInt());
    action->setEnabled(ui.enabled);
    // Only a checked item shows a check box, as on the original platform.
    action->setCheckable(ui.checked != 0);
    action->setChecked(ui.checked != 0);
}

void MainWindow::UpdateRecentFiles() {
    if (!m_recentItem) return;
    QMenu* menu = qobject_cast<QMenu*>(m_recentItem->parent());
    for (QAction* a : m_recentActions) delete a;
    m_recentActions.clear();
    const std::vector<std::string>& files = m_app.RecentFiles();
    // With files the resource's item gives way to them; without, it shows greyed.
    m_recentItem->setVisible(files.empty());
    for (int i = 0; i < static_cast<int>(files.size()) && i < kRecentFiles; ++i) {
        QString path = Q(files[i]);
        path.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = CommandAction(ID_FILE_MRU_FILE1 + i, QStringLiteral("&%1 %2").arg(i + 1).arg(path), menu);
        menu->insertAction(m_recentItem, action);
        m_recentActions.push_back(action);
    }
}

void MainWindow::RefreshMenu(QMenu* menu) {
    if (m_recentItem && m_recentItem->parent() == menu) UpdateRecentFiles();
    for (QAction* action : menu->actions()) RefreshAction(action);
}

void MainWindow::RefreshToolbar() {
    if (!m_toolbar) return;
    for (QAction* action : m_toolbar->actions()) RefreshAction(action);
}

void MainWindow::RunCommand(int id) {
    m_app.ExecuteCommand(id);
    SyncFromApp();
    ModalLoops::Check();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The application asks to save a changed document and may refuse.
    m_app.CloseMainWindow();
    if (m_app.MainWindowClosed()) {
        event->accept();
        ModalLoops::Check();
    } else {
        event->ignore();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProject(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedProject(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    m_app.OpenDocumentFile(path.toStdString());
    SyncFromApp();
}

}  // namespace platform::qtui
