/*
 * Serves the platform's window, dialog, timer, printing and program calls with Qt widgets.
 * Dialogs, sheets and popups point to their widget through hostData, which is set when the widget
 * is made and cleared before it is let go. Modal waits run in ModalLoops, so input taken by the
 * pre-filter and timer ticks are followed by a Check that lets finished loops end. Dialog and
 * popup windows are hidden at once but deleted later, from the event loop. The constructor makes
 * the object the current host, and the destructor puts the previous one back.
 */
#include "platform/qt/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <list>
#include <map>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/popup_window.h"
#include "platform/property_sheet.h"
#include "platform/shell_open.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/modal_loops.h"
#include "platform/qt/popup_widget.h"
#include "platform/qt/sheet_window.h"
#include "platform/qt/view_printer.h"
#include "platform/qt/view_widget.h"
#include "platform/view.h"

namespace platform {
namespace {

using qtui::DialogPanel;
using qtui::DialogWindow;
using qtui::MainWindow;
using qtui::ModalLoops;
using qtui::SheetWindow;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every key press and mouse button press is offered to the application's
// message pre-filter first (the splash window closes on it), wherever it
// goes. The view passes its own mouse messages through the dispatch.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        Application* app = TheApp();
        // Only input from the window system counts, not events the program sends itself. Qt also
        // delivers such input to the QWindow behind a widget; that is no QWidget and is passed
        // over here.
        if (!widget || !app || !event->spontaneous()) return false;
        Message message;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            message.id = (key->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            if (dynamic_cast<qtui::ViewWidget*>(widget)) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons, such as the side buttons of a mouse, give 0 and go on to Qt without
            // being offered.
            message.id = mouse->button() == Qt::LeftButton    ? WM_LBUTTONDOWN
                         : mouse->button() == Qt::RightButton ? WM_RBUTTONDOWN
                         : mouse->button() == Qt::MiddleButton ? WM_MBUTTONDOWN
                                                               : 0;
            // The position is relative to the widget that receives the event.
            message.x = mouse->position().toPoint().x();
            message.y = mouse->position().toPoint().y();
        }
        if (message.id == 0) return false;
        // An event not taken by a widget goes on to its parents: offer it once.
        if (event == m_last && m_lastReceiver && widget->isAncestorOf(m_lastReceiver)) return false;
        m_last = event;
        m_lastReceiver = widget;
        // Returning true stops the delivery, so a press the application takes never reaches the
        // widget. Handling it may have ended a dialog, hence the Check.
        if (!app->PreTranslateMessage(message)) return false;
        ModalLoops::Check();
        return true;
    }

private:
    const QEvent* m_last = nullptr;
    // Becomes null when the widget is deleted, so the ancestor test above does not follow a
    // dangling pointer.
    QPointer<QWidget> m_lastReceiver;
};

// "name|pattern|name|pattern||" as Qt's "name (pattern);;name (pattern)".
QString NameFilters(const std::string& filter) {
    // "A|*.a;*.b|B|*||" splits into six parts, the last two empty. The loop takes the pairs at 0
    // and 2, stops at the empty name at 4, and the result is "A (*.a *.b);;B (*)".
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

// Null once EndDialogWindow has cleared hostData; callers test for it.
DialogPanel* PanelOf(const Dialog& dialog) { return static_cast<DialogPanel*>(dialog.hostData); }

}  // namespace

struct QtHost::Impl {
    // Set only when no QApplication existed yet. As the first member it is destroyed last, after
    // the Qt objects below it.
    std::unique_ptr<QApplication> ownedApp;
    QTranslator translator;
    InputFilter filter;
    MainWindow* mainWindow = nullptr;
    // One timer per target and id; setting the same pair again restarts it.
    std::map<std::pair<TimerTarget*, int>, QTimer*> timers;
    // While set, message boxes still open but are answered by this function, and each answer is
    // recorded in the list below.
    MessageBoxAnswer answer;
    std::vector<MessageBoxRecord> answered;
    std::function<bool(FileDialogRequest&)> fileAnswer;
    std::unique_ptr<qtui::ViewPrinter> printer;   // made at the first print or set-up
    UiHost* previousHost = nullptr;
    // Openers still running, each followed by a watcher whose report wakes
    // the message loop when it ends.
    struct Opening {
        std::string path;
        std::unique_ptr<OpenerWatch> watch;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    // A list, because the handler of each notifier keeps an iterator to its entry, which must stay
    // valid while other entries come and go.
    std::list<Opening> openings;

    // The window a new dialog or box belongs to.
    QWidget* ParentWindow(const Dialog* dialog) const {
        // The window of the parent dialog comes first, then the active modal window, so that a box
        // raised while a dialog is open belongs to that dialog and not to the main window behind
        // it.
        if (dialog && dialog->Parent() && PanelOf(*dialog->Parent())) return PanelOf(*dialog->Parent())->window();
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (QWidget* active = QApplication::activeWindow()) return active;
        return mainWindow;
    }
};

QtHost::QtHost() : m(std::make_unique<Impl>()) {
    // QApplication keeps references to argc and argv for as long as it lives, so they cannot be
    // locals of this call.
    static int argc = 1;
    static char name[] = "zum";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) m->ownedApp = std::make_unique<QApplication>(argc, argv);
    // The toolkit takes the user's locale; numbers are read and written in C.
    KeepCNumericLocale();
    // A popup or dialog can be the last visible window while the program goes on; the loops end by
    // their own conditions instead.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei"))) {
        QFont font = QApplication::font();
        font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
        QApplication::setFont(font);
    }
    // The toolkit's own texts (file dialogs) in Chinese, like the program's.
    if (m->translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m->translator);
    qApp->installEventFilter(&m->filter);
    m->previousHost = HasHost() ? &Host() : nullptr;
    SetHost(this);
}

QtHost::~QtHost() {
    // A host set after this one stays in place.
    if (&Host() == this) SetHost(m->previousHost);
    qApp->removeEventFilter(&m->filter);
    QApplication::removeTranslator(&m->translator);
    // The timers have no parent and the main window is a bare pointer, so both are deleted by
    // hand, while the application object owned by Impl still exists.
    for (auto& [key, timer] : m->timers) delete timer;
    delete m->mainWindow;
}

// One non-empty variable is enough; a variable that is set but empty counts as missing. No
// connection to a display is tried.
bool QtHost::CanShowWindows() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// An empty function makes the boxes wait for the user again.
void QtHost::SetMessageBoxAnswer(MessageBoxAnswer answer) { m->answer = std::move(answer); }

const std::vector<QtHost::MessageBoxRecord>& QtHost::AnsweredMessageBoxes() const { return m->answered; }

void QtHost::SetFileDialogAnswer(std::function<bool(FileDialogRequest&)> answer) {
    m->fileAnswer = std::move(answer);
}

// ---- dialogs and property sheets ----

void QtHost::BeginDialog(Dialog& dialog) {
    auto* page = dynamic_cast<PropertyPage*>(&dialog);
    if (page && page->Sheet()) {
        PropertySheet& sheet = *page->Sheet();
        auto* window = static_cast<SheetWindow*>(sheet.hostData);
        // The first page makes the sheet's window; later pages find it in sheet.hostData and are
        // added to it.
        if (!window) {
            window = new SheetWindow(sheet, m->ParentWindow(nullptr));
            sheet.hostData = window;
        }
        auto* panel = new DialogPanel(dialog);
        dialog.hostData = panel;
        window->AddPage(*page, panel);
        return;
    }
    // A modeless dialog belongs to the main window rather than to the window active just now,
    // since Qt deletes a window together with its parent.
    auto* window = new DialogWindow(dialog, dialog.IsModeless() ? m->mainWindow : m->ParentWindow(&dialog));
    // hostData holds the panel, not the window, so that plain dialogs and sheet pages are reached
    // the same way; panel->window() leads to the window around it.
    dialog.hostData = window->Panel();
}

void QtHost::RunModalLoop(Dialog& dialog) {
    // The cast holds only for plain dialogs. The panel of a page sits in a SheetWindow, which is
    // run by RunSheetLoop.
    if (DialogPanel* panel = PanelOf(dialog)) static_cast<DialogWindow*>(panel->window())->RunModal();
}

void QtHost::EndDialogWindow(Dialog& dialog) {
    DialogPanel* panel = PanelOf(dialog);
    if (!panel) return;
    // Cleared before the teardown, so that a DialogChanged or a second EndDialogWindow arriving
    // during it finds no panel and returns.
    dialog.hostData = nullptr;
    panel->Detach();
    auto* page = dynamic_cast<PropertyPage*>(&dialog);
    if (page && page->Sheet()) {
        PropertySheet& sheet = *page->Sheet();
        auto* window = static_cast<SheetWindow*>(sheet.hostData);
        // The last page gone takes the sheet's window with it.
        if (window && window->RemovePage(panel) == 0) {
            sheet.hostData = nullptr;
            window->hide();
            window->deleteLater();
        }
        panel->deleteLater();
        return;
    }
    // The window may be ending from inside one of its own handlers.
    QWidget* window = panel->window();
    window->hide();
    window->deleteLater();
}

void QtHost::DialogChanged(Dialog& dialog, int controlId) {
    DialogPanel* panel = PanelOf(dialog);
    if (!panel) return;
    // Id 0 stands for the dialog itself, whose caption is refreshed; other ids refresh one
    // control. For a sheet page the cast gives null and no caption is touched.
    if (controlId == 0) {
        if (auto* window = dynamic_cast<DialogWindow*>(panel->window())) window->SyncCaption();
    } else {
        panel->Sync(controlId);
    }
    if (dialog.FocusedItem() == controlId) panel->SyncFocus();
    if (auto* sheet = dynamic_cast<SheetWindow*>(panel->window())) sheet->SyncActive();
    // A modeless window shown while the program computes is painted at once.
    if (dialog.IsModeless() && dialog.IsWindowVisible()) {
        // repaint draws without waiting for the event loop, and Pump then handles the pending
        // window events. User input stays out of it, so no command can start in the middle of the
        // computation.
        panel->window()->repaint();
        ModalLoops::Pump();
    }
}

void QtHost::ShowModeless(Dialog& dialog, bool show) {
    if (DialogPanel* panel = PanelOf(dialog)) static_cast<DialogWindow*>(panel->window())->ShowModeless(show);
}

void QtHost::RunSheetLoop(PropertySheet& sheet) {
    auto* window = static_cast<SheetWindow*>(sheet.hostData);
    if (!window) {
        // A sheet without pages has nothing to show.
        sheet.EndDialog(IDCANCEL);
        return;
    }
    window->RunModal();
}

// ---- message boxes and file dialogs ----

int QtHost::MessageBox(const std::string& text, unsigned style) {
    QMessageBox box(m->ParentWindow(nullptr));
    box.setObjectName(QStringLiteral("messageBox"));
    std::string title = LoadString(57344);
    box.setWindowTitle(Q(title.empty() ? "zum" : title));
    // Left to itself Qt guesses the format, and a text with something like a tag in it would be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(Q(text));
    if (style & MB_ICONQUESTION) box.setIcon(QMessageBox::Question);
    if (style & MB_ICONINFORMATION) box.setIcon(QMessageBox::Information);
    // Maps each button to its result code, because QMessageBox reports buttons with custom labels
    // only by pointer.
    std::vector<std::pair<QAbstractButton*, int>> results;
    auto add = [&](const QString& label, QMessageBox::ButtonRole role, int result) {
        QPushButton* button = box.addButton(label, role);
        button->setObjectName(QString::number(result));
        results.push_back({button, result});
        return button;
    };
    // The low four bits select the set of buttons; a set other than the two tested here gets a
    // single OK button.
    const unsigned buttons = style & 0xF;
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
        QPushButton* yes = add(QStringLiteral("是(&Y)"), QMessageBox::YesRole, IDYES);
        QPushButton* no = add(QStringLiteral("否(&N)"), QMessageBox::NoRole, IDNO);
        box.setDefaultButton(style & MB_DEFBUTTON2 ? no : yes);
        if (buttons == MB_YESNOCANCEL) box.setEscapeButton(add(QStringLiteral("取消"), QMessageBox::RejectRole, IDCANCEL));
    } else {
        QPushButton* ok = add(QStringLiteral("确定"), QMessageBox::AcceptRole, IDOK);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    if (m->answer) {
        // The function is asked before the box is shown. The click is queued, so it arrives when
        // exec is already running its loop, and with the box as context it is dropped if the box
        // goes first.
        const int answer = m->answer(text, style);
        m->answered.push_back({text, style, answer});
        QTimer::singleShot(0, &box, [&box, &results, answer] {
            for (const auto& [button, result] : results) {
                if (result == answer) {
                    button->click();
                    return;
                }
            }
            // The answer has no button in this box: IDCANCEL for a Yes/No box closes it without a
            // click, and the fallback at the end returns IDNO.
            box.done(0);
        });
    }
    // The box gives the activation back to the window that had it.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    // The window may have been deleted or hidden while the box was open, since timers go on
    // ticking in its loop.
    if (active && active->isVisible()) active->activateWindow();
    for (const auto& [button, result] : results)
        if (box.clickedButton() == button) return result;
    // Closed without a button, the box returns the most reserved result its set offers.
    return buttons == MB_YESNO ? IDNO : buttons == MB_YESNOCANCEL ? IDCANCEL : IDOK;
}

bool QtHost::FileDialog(FileDialogRequest& request) {
    // Unlike a message box, the file dialog does not open at all when an answer function is set.
    if (m->fileAnswer) return m->fileAnswer(request);
    QString title = Q(request.title);
    if (title.isEmpty()) title = request.open ? QStringLiteral("打开") : QStringLiteral("另存为");
    const QString folder = request.initialFolder.empty() ? QDir::currentPath() : Q(request.initialFolder);
    QFileDialog dialog(m->ParentWindow(nullptr), title, folder);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so the option is needed only to turn the question
    // off.
    if (!request.open && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString filters = NameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilter(filters);
    // Added to a name typed without an extension: with "zum" as default, "bridge" becomes
    // "bridge.zum".
    dialog.setDefaultSuffix(Q(request.defaultExtension));
    if (!request.initialName.empty()) dialog.selectFile(Q(request.initialName));
    // On cancel the request keeps the chosenPath it came with.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    request.chosenPath = dialog.selectedFiles().first().toStdString();
    return true;
}

// ---- timers, windows, programs ----

void QtHost::SetTimer(TimerTarget& target, int id, int milliseconds) {
    // A new key starts with a null pointer, and the reference lets the timer made below go
    // straight into the map.
    QTimer*& timer = m->timers[{&target, id}];
    if (!timer) {
        timer = new QTimer;
        // The handler keeps a bare pointer, so the target's timers must be killed before the
        // target goes. DestroyPopup does this for popups.
        TimerTarget* t = &target;
        QObject::connect(timer, &QTimer::timeout, [t, id] {
            // While a computation has windows painted, its timers wait.
            if (ModalLoops::Pumping()) return;
            t->OnTimer(id);
            ModalLoops::Check();
        });
    }
    // Negative intervals become 0, with which the timer fires whenever the event loop has nothing
    // else to do.
    timer->start(std::max(milliseconds, 0));
}

void QtHost::KillTimer(TimerTarget& target, int id) {
    const auto it = m->timers.find({&target, id});
    if (it == m->timers.end()) return;
    // Stopped first, because deletion waits for the event loop and further ticks could come until
    // then.
    it->second->stop();
    // The timer may be the one whose tick is running now.
    it->second->deleteLater();
    m->timers.erase(it);
}

bool QtHost::CreatePopup(PopupWindow& window) {
    auto* widget = new qtui::PopupWidget(window);
    // Set before the window is shown, so that code run from Pump can already find the widget.
    window.hostData = widget;
    widget->show();
    widget->raise();
    widget->repaint();
    // No message loop need be running yet; without this the window system's events would wait and
    // the popup could stay blank.
    ModalLoops::Pump();
    return true;
}

void QtHost::DestroyPopup(PopupWindow& window) {
    // The map is keyed by address: timers left behind would call a dead target, or be taken over
    // by a new one at the same address.
    for (auto it = m->timers.begin(); it != m->timers.end();) {
        if (it->first.first == &window) {
            it->second->stop();
            it->second->deleteLater();
            it = m->timers.erase(it);
        } else {
            ++it;
        }
    }
    auto* widget = static_cast<QWidget*>(window.hostData);
    window.hostData = nullptr;
    if (!widget) return;
    // The popup may be closing from inside its own input event.
    widget->hide();
    widget->deleteLater();
}

// ---- printing ----

void QtHost::SetPrintAnswer(std::function<std::string(const PrintRequest&)> answer) {
    // Made here too, so that an answer given before the first print is not lost.
    if (!m->printer) m->printer = std::make_unique<qtui::ViewPrinter>();
    m->printer->SetAnswer(std::move(answer));
}

bool QtHost::PrintView(View& view, const PrintRequest& request) {
    if (!m->printer) m->printer = std::make_unique<qtui::ViewPrinter>();
    return m->printer->Print(view, request, m->ParentWindow(nullptr));
}

bool QtHost::PrintSetup() {
    if (!m->printer) m->printer = std::make_unique<qtui::ViewPrinter>();
    return m->printer->Setup(m->ParentWindow(nullptr));
}

bool QtHost::StartProgram(const std::vector<std::string>& argv) { return SpawnProgram(argv); }

// The opener runs on while the window goes on; when it ends with a failure
// the message names the file and says how to open it: no program was found
// for it, or the one found ended with an error (perhaps after showing it).
bool QtHost::OpenWithDesktop(const std::string& path) {
    auto watch = std::make_unique<OpenerWatch>(path);
    // Without a descriptor to wait on, the end of the opener could not be noticed, so the call
    // fails here.
    if (watch->ReportFd() < 0) return false;
    // The entry goes into the list before the notifier is made, because the handler needs its
    // iterator.
    m->openings.push_back(Impl::Opening{path, std::move(watch), nullptr});
    auto opening = std::prev(m->openings.end());
    opening->notifier = std::make_unique<QSocketNotifier>(opening->watch->ReportFd(), QSocketNotifier::Read);
    QObject::connect(opening->notifier.get(), &QSocketNotifier::activated, opening->notifier.get(),
                     [this, opening] {
                         // The notifier would fire again for as long as the descriptor stays
                         // readable; one report is enough.
                         opening->notifier->setEnabled(false);
                         const OpenerOutcome outcome = opening->watch->Outcome();
                         // Copied, because the entry is erased before the message box opens. The
                         // box runs its own loop, in which other openers may report and remove
                         // their entries.
                         const std::string path = opening->path;
                         // The notifier is the sender: it is deleted once
                         // the event loop is back.
                         opening->notifier.release()->deleteLater();
                         m->openings.erase(opening);
                         if (outcome != OpenerOutcome::Shown)
                             MessageBox(OpenerOutcomeMessage(path, outcome), MB_ICONINFORMATION);
                     });
    // True means only that the opener is being watched; a failure is reported later by the message
    // box.
    return true;
}

void QtHost::ShowMainWindow(Application& app) {
    // There is one main window at a time; another application gets a new one built from its own
    // menu resource.
    if (m->mainWindow && &m->mainWindow->App() != &app) {
        delete m->mainWindow;
        m->mainWindow = nullptr;
    }
    if (!m->mainWindow) {
        m->mainWindow = new MainWindow(app, app.Template().resourceId);
        // The screen's size also where no window manager maximises windows.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m->mainWindow->setGeometry(screen->availableGeometry());
    }
    // Brings title and bars up to date before the window appears.
    m->mainWindow->SyncFromApp();
    m->mainWindow->showMaximized();
    m->mainWindow->activateWindow();
}

int QtHost::RunMessageLoop(Application& app) {
    if (!m->mainWindow || &m->mainWindow->App() != &app) ShowMainWindow(app);
    // The condition is looked at again by the Check calls in the main window's close handler and
    // after each command.
    ModalLoops::Run([&app] { return app.MainWindowClosed(); });
    // Only hidden: the window is deleted with the host, or when another application shows its own.
    m->mainWindow->hide();
    return 0;
}

void QtHost::MainWindowChanged(Application& app) {
    // A change in an application other than the one shown is ignored.
    if (m->mainWindow && &m->mainWindow->App() == &app) m->mainWindow->SyncFromApp();
}

void QtHost::RepaintView(Application& app) {
    if (m->mainWindow && &m->mainWindow->App() == &app) m->mainWindow->View()->Invalidate();
}

std::unique_ptr<Painter> QtHost::ClientPainter(View& view) {
    const Application* app = TheApp();
    // Only the view on screen is drawn to directly. Otherwise the caller gets a painter without a
    // window, so it need not test for null.
    if (m->mainWindow && app && app->GetView() == &view) return m->mainWindow->View()->ClientPainter();
    return std::make_unique<RecordingPainter>();
}

}  // namespace platform
