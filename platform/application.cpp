/*
 * Runs a single-document program from its arguments to its exit code. Run stores the arguments,
 * lets InitInstance set things up, then hands over to the host's message loop and ends in
 * ExitInstance. The document, frame and view are built together on first need by
 * CreateFrameAndView and then reused, so New and Open load into the same document object. Commands
 * enter through ExecuteCommand and travel along a router chain that must be set again whenever
 * those objects are made or dropped. The recent-file list lives in memory and is written back to
 * the settings file after each change.
 */
#include "platform/application.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/ui_host.h"

namespace platform {
namespace {
// Not owned: the constructor points it at the newest application, the destructor clears it.
Application* g_theApp = nullptr;
const char* const kRecentSection = "Recent File List";
}  // namespace

const char* const kHelpMissingMessage = "找不到帮助文件：\n%s";
const char* const kWrittenFilesStatus = "已写入 %d 个文件：";
const char* const kMoreWrittenFiles = " 等另外 %d 个";

Application* TheApp() { return g_theApp; }

// Skips n newlines and returns the text up to the next one or the end. With "a\n\nb", field 1 is
// empty and field 2 is "b"; a field past the last is empty too, so a caller can't tell missing
// from blank.
std::string DocTemplate::Field(int n) const {
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t nl = docString.find('\n', start);
        if (nl == std::string::npos) return {};
        start = nl + 1;
    }
    const size_t end = docString.find('\n', start);
    return docString.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Application::Application() {
    g_theApp = this;
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_FILE_PRINT_SETUP, [] { Host().PrintSetup(); });
    // The command's distance from the first id is the index into m_recent, so the four ids must
    // stay consecutive. The list may be shorter than four, hence the range check here and the
    // disabling of unused items below.
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](int id) {
        const size_t index = static_cast<size_t>(id - ID_FILE_MRU_FILE1);
        if (index >= m_recent.size()) return;
        // Copied, because the list entry may be moved or erased while the path is still needed.
        const std::string path = m_recent[index];
        if (!OpenDocumentFile(path)) {
            m_recent.erase(m_recent.begin() + index);
            SaveRecentFiles();
        }
    });
    OnUpdateRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](CmdUI& ui) {
        ui.Enable(static_cast<size_t>(ui.id - ID_FILE_MRU_FILE1) < m_recent.size());
    });
    // Until a document, frame and view exist, the application is the only command target.
    m_router.SetChain({this});
}

Application::~Application() {
    // A later application may have taken the pointer over; it must not be cleared for that one.
    if (g_theApp == this) g_theApp = nullptr;
}

int Application::Run(const std::vector<std::string>& args) {
    m_args = args;
    KeepCNumericLocale();
    if (!InitInstance()) {
        // A print run ends here too, successfully when it printed.
        const int exitCode = ExitInstance();
        return m_shellPrinted ? exitCode : 1;
    }
    const int loopCode = Host().RunMessageLoop(*this);
    const int exitCode = ExitInstance();
    // A nonzero code from the loop wins over the exit code, but ExitInstance runs in both cases.
    return loopCode != 0 ? loopCode : exitCode;
}

// An argument with a leading '/' or '-' is a switch only if it holds no dot, so "/home/a.ext" is
// still read as a file. Switches compare without regard to case, and unknown ones are ignored.
CommandLineInfo Application::ParseCommandLine() const {
    CommandLineInfo info;
    // Index of the next printer field to fill; 3 means none is expected. "/pt" sets it to 0, so in
    // "/pt f.ext P D Q" the file name is taken first, then P, D and Q go to printer, driver and
    // port.
    int printToArgs = 3;
    for (const std::string& arg : m_args) {
        if (!arg.empty() && (arg[0] == '/' || arg[0] == '-') && arg.find('.') == std::string::npos) {
            const std::string flag = arg.substr(1);
            if (::strcasecmp(flag.c_str(), "p") == 0) {
                info.shellCommand = CommandLineInfo::FilePrint;
                info.showSplash = false;
            } else if (::strcasecmp(flag.c_str(), "pt") == 0) {
                info.shellCommand = CommandLineInfo::FilePrintTo;
                info.showSplash = false;
                printToArgs = 0;
            } else if (::strcasecmp(flag.c_str(), "dde") == 0) {
                info.shellCommand = CommandLineInfo::FileDDE;
                info.showSplash = false;
            } else if (::strcasecmp(flag.c_str(), "Embedding") == 0 ||
                       ::strcasecmp(flag.c_str(), "Automation") == 0) {
                info.showSplash = false;
            }
        } else if (info.fileName.empty()) {
            info.fileName = AbsolutePath(arg);
            // Only the default turns into FileOpen, so a "/p" before the file name keeps its
            // meaning; one after it overwrites FileOpen.
            if (info.shellCommand == CommandLineInfo::FileNew) info.shellCommand = CommandLineInfo::FileOpen;
        } else if (info.shellCommand == CommandLineInfo::FilePrintTo && printToArgs < 3) {
            // "/pt file printer driver port"
            std::string* const fields[] = {&info.printerName, &info.driverName, &info.portName};
            // A PDF file named as the printer is taken from the folder zum was
            // started in: opening the project changes the current folder.
            const bool pdfFile = printToArgs == 0 && arg.size() > 4 &&
                                 ::strcasecmp(arg.c_str() + arg.size() - 4, ".pdf") == 0;
            *fields[printToArgs++] = pdfFile ? AbsolutePath(arg) : arg;
        }
    }
    return info;
}

// Does nothing once the frame exists, so callers may ask for it freely. It fails without a
// document factory or when the frame's OnCreate returns -1, and then leaves no half-built set
// behind.
bool Application::CreateFrameAndView() {
    if (m_frame) return true;
    if (!m_template.makeDocument) return false;
    m_document = m_template.makeDocument();
    m_document->SetApp(this);
    m_frame = m_template.makeFrame ? m_template.makeFrame() : std::make_unique<FrameWindow>();
    if (m_template.makeView) m_view = m_template.makeView();
    if (m_view) m_view->SetDocument(m_document.get());
    // The chain holds plain pointers to the three objects. It is set before OnCreate so that
    // commands issued there already reach them.
    m_router.SetChain({m_view.get(), m_document.get(), m_frame.get(), this});
    if (m_frame->OnCreate() == -1) {
        // The view goes before the document it points to, and the chain is cut back to the
        // application so that it keeps no pointer to a destroyed object.
        m_frame.reset();
        m_view.reset();
        m_document.reset();
        m_router.SetChain({this});
        return false;
    }
    return true;
}

bool Application::ProcessShellCommand(const CommandLineInfo& info) {
    switch (info.shellCommand) {
        case CommandLineInfo::FileNew:
            if (!CreateFrameAndView()) return false;
            OnFileNew();
            return true;
        case CommandLineInfo::FileOpen:
            if (!CreateFrameAndView()) return false;
            return OpenDocumentFile(info.fileName) != nullptr;
        case CommandLineInfo::FilePrint:
        case CommandLineInfo::FilePrintTo:
            // Printing opens the file, prints the view at once on the default
            // printer or the one named by "/pt", and ends the program.
            m_shellPrinted = !info.fileName.empty() && CreateFrameAndView() && OpenDocumentFile(info.fileName) &&
                             m_view && m_view->Print(PrintJob::PrintDirect, info.printerName);
            return false;
        // The remaining commands, FileDDE and FileNothing, build the window without starting or
        // opening a document.
        default:
            return CreateFrameAndView();
    }
}

// The file is named after the program's title string, or "zum" when that string is empty.
std::string Application::SettingsPath() const {
    std::string title = LoadString(57344);
    if (title.empty()) title = "zum";
    return UserConfigDirectory() + "/" + title + ".ini";
}

// Slots are numbered from File1. Empty ones are skipped, so File1 and File3 alone load as a list
// of two. A maxEntries of 0 or less turns off adding and saving.
void Application::LoadStdProfileSettings(int maxEntries) {
    m_maxRecent = maxEntries;
    m_recent.clear();
    for (int i = 1; i <= maxEntries; ++i) {
        const std::string path =
            GetPrivateProfileString(kRecentSection, StrFormat("File%d", i), "", SettingsPath());
        if (!path.empty()) m_recent.push_back(path);
    }
}

void Application::SaveRecentFiles() const {
    if (m_maxRecent <= 0) return;
    // Every slot is written, blank past the end of the list: with two paths and a maximum of four,
    // File3 and File4 are emptied, or removed entries would return at the next start.
    for (int i = 1; i <= m_maxRecent; ++i) {
        const std::string value = i <= static_cast<int>(m_recent.size()) ? m_recent[i - 1] : "";
        WritePrivateProfileString(kRecentSection, StrFormat("File%d", i), value, SettingsPath());
    }
}

// Moves the path to the front. Its earlier entry is erased first, so a path is listed once and
// reopening a file doesn't push another off the end. Paths are compared exactly, letter case
// included.
void Application::AddToRecentFileList(const std::string& path) {
    if (m_maxRecent <= 0) return;
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        if (*it == path) {
            m_recent.erase(it);
            break;
        }
    }
    m_recent.insert(m_recent.begin(), path);
    if (static_cast<int>(m_recent.size()) > m_maxRecent) m_recent.resize(m_maxRecent);
    SaveRecentFiles();
}

void Application::AddDocTemplate(DocTemplate docTemplate) { m_template = std::move(docTemplate); }

std::string Application::MainWindowTitle() const {
    const std::string title = m_template.Field(0);
    return m_document ? title + " - " + m_document->GetTitle() : title;
}

// The status bar names the files a command wrote, after whatever the
// command itself put there.
bool Application::ExecuteCommand(int id) {
    // A command may run another one. Only the outermost clears the record and reports, so files
    // written by nested commands count as its own.
    if (m_commandDepth++ == 0) TakeWrittenFiles();   // what came before is not this command's
    const std::string before = m_frame ? m_frame->MessageText() : std::string();
    const bool handled = m_router.Execute(id);
    // The frame is tested again because the command itself may have created it.
    if (--m_commandDepth == 0 && m_frame) {
        const std::vector<std::string> written = TakeWrittenFiles();
        if (!written.empty()) {
            const std::string own = m_frame->MessageText();
            // The command's own message is kept only if it changed the text; otherwise the
            // previous command's message would be carried along.
            m_frame->SetMessageText(WrittenFilesStatus(written, own != before ? own : std::string()));
            Host().MainWindowChanged(*this);
        }
    }
    return handled;
}

// Files "/a/x", "/a/y" and "/b/z" give "已写入 3 个文件：/a/x、y；/b/z", preceded by the earlier message if
// there is one. Lengths are counted in bytes, so a Chinese character takes more than one.
std::string WrittenFilesStatus(const std::vector<std::string>& files, const std::string& before) {
    // The files by folder, each folder said once, in the order written.
    const auto folderOf = [](const std::string& path) { return path.substr(0, path.rfind('/') + 1); };
    // A list searched in order rather than a map, which would sort the folders by name.
    std::vector<std::pair<std::string, std::vector<std::string>>> folders;
    for (const std::string& file : files) {
        // A path without '/' gets an empty folder: rfind gives npos, and npos + 1 is 0.
        const std::string folder = folderOf(file);
        auto it = std::find_if(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; });
        if (it == folders.end()) it = folders.insert(folders.end(), {folder, {}});
        it->second.push_back(FileNameOf(file));
    }
    std::string text = before.empty() ? std::string() : before + "　";
    text += StrFormat(kWrittenFilesStatus, static_cast<int>(files.size()));
    // Names placed so far; the rest are reported as a number.
    size_t said = 0;
    for (size_t f = 0; f < folders.size(); ++f) {
        // The folder ends in its '/', the first file's name follows it at
        // once, so that the two read as that file's path. A folder so long
        // that its first file would find no room (a project deep in
        // folders) is said by its own name after "…/", or as "…/" alone.
        std::string folder = folders[f].first;
        // What is left for the folder after the text so far, the separator and the folder's first
        // name.
        const size_t room = kWrittenFilesStatusLength - std::min(kWrittenFilesStatusLength, text.size()) -
                            std::min(kWrittenFilesStatusLength, (f == 0 ? 0 : std::strlen("；")) +
                                                                    folders[f].second[0].size());
        if (folder.size() > room) {
            // The search starts before the closing '/': for "/a/bc/" it finds index 2, and the
            // folder becomes "…/bc/".
            const size_t parent = folder.rfind('/', folder.size() - 2);
            folder = parent != std::string::npos && folder.size() - parent + std::strlen("…") <= room
                         ? "…" + folder.substr(parent)
                         : "…/";
        }
        std::string part = (f == 0 ? "" : "；") + folder;
        for (size_t i = 0; i < folders[f].second.size(); ++i) {
            const std::string name = (i == 0 ? "" : "、") + folders[f].second[i];
            // When a folder's first name doesn't fit, the folder is left out with it, so no folder
            // stands without a file. From the second name on, the names gathered so far are kept.
            // The closing count is added beyond the limit.
            if (text.size() + part.size() + name.size() > kWrittenFilesStatusLength) {
                if (i > 0) text += part;
                return text + StrFormat(kMoreWrittenFiles, static_cast<int>(files.size() - said));
            }
            part += name;
            ++said;
        }
        text += part;
    }
    return text;
}

CmdUI Application::QueryCommand(int id) const { return m_router.Query(id); }

void Application::OnFileNew() {
    // Asked before anything changes, so a refusal leaves the current document as it was.
    if (m_document && !m_document->SaveModified()) return;
    if (!CreateFrameAndView()) return;
    if (!m_document->OnNewDocument()) return;
    m_document->SetPathName("", false);
    m_document->SetTitle("无标题");
}

void Application::OnFileOpen() {
    FileDialogRequest request;
    request.open = true;
    std::string ext = m_template.Field(4);
    // The template stores the extension with its dot, while the dialog's fields need it bare:
    // ".ext" becomes "ext" and the filter ends in "|*.ext||".
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    request.defaultExtension = ext;
    request.filter = m_template.Field(3) + "|*." + ext + "||";
    request.hideReadOnly = true;
    if (!Host().FileDialog(request)) return;
    OpenDocumentFile(request.chosenPath);
}

Document* Application::OpenDocumentFile(const std::string& name) {
    // Every way of opening a project ends here; the document sees the path
    // made absolute, since opening a project changes the current folder. A
    // '\\' in a real name would be read as a separator there.
    if (NamesBackslashLiterally(name)) {
        AfxMessageBox(StrFormat(kBackslashInPath, name.c_str()));
        return nullptr;
    }
    const std::string path = AbsolutePath(name);
    if (!CreateFrameAndView()) return nullptr;
    if (!m_document->SaveModified()) return nullptr;
    if (!m_document->OnOpenDocument(path)) return nullptr;
    // Set only after loading succeeded, so a failed open doesn't give the document the new path.
    m_document->SetPathName(path);
    return m_document.get();
}

// Found from the program's own folder, since the current folder changes when a project is opened.
std::string Application::HelpFilePath() const { return ExecutableDirectory() + "/manual/index.html"; }

void Application::OnHelp() {
    const std::string path = HelpFilePath();
    if (!FileExists(path)) {
        AfxMessageBox(StrFormat(kHelpMissingMessage, path.c_str()));
        return;
    }
    // Without a viewer for HTML the manual is at least found by its path.
    ShellOpen(path);
}

// Only raises the flag that MainWindowClosed reports; document, frame and view stay alive until
// the application is destroyed.
void Application::CloseMainWindow() {
    if (m_document && !m_document->SaveModified()) return;
    m_closed = true;
}

// Returns true only when the pre-filter took the message, which then never reaches the view. Mouse
// messages passed to the view still return false.
bool Application::DispatchMessage(const Message& message) {
    if (PreTranslateMessage(message)) return true;
    if (!m_view) return false;
    const Point p{message.x, message.y};
    if (message.id == WM_LBUTTONDOWN) m_view->OnLButtonDown(p);
    if (message.id == WM_RBUTTONDOWN) m_view->OnRButtonDown(p);
    if (message.id == WM_MOUSEMOVE) m_view->OnMouseMove(p);
    return false;
}

}  // namespace platform
