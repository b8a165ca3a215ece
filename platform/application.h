#pragma once
// The application object of a single-document program: start-up, the one
// document, frame and view made from the document template, the standard
// file commands, the recent-file list and command routing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/command.h"
#include "platform/document.h"
#include "platform/frame_window.h"
#include "platform/view.h"

namespace platform {

// Window messages the pre-filter looks at.
enum MessageId : int {
    WM_KEYDOWN = 256,
    WM_SYSKEYDOWN = 260,
    WM_LBUTTONDOWN = 513,
    WM_RBUTTONDOWN = 516,
    WM_MBUTTONDOWN = 519,
    WM_NCLBUTTONDOWN = 161,
    WM_NCRBUTTONDOWN = 164,
    WM_NCMBUTTONDOWN = 167,
    WM_MOUSEMOVE = 512,
};

struct Message {
    int id = 0;
    int x = 0, y = 0;
};

// "找不到帮助文件：\n%s" with the manual's path.
extern const char* const kHelpMissingMessage;
// The status bar after a command that wrote files: their count, then each
// folder with the names of its files; past about the width of a screen the
// rest are counted.
extern const char* const kWrittenFilesStatus;
extern const char* const kMoreWrittenFiles;
constexpr size_t kWrittenFilesStatusLength = 400;
std::string WrittenFilesStatus(const std::vector<std::string>& files, const std::string& before);

struct CommandLineInfo {
    enum Shell { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing };
    bool showSplash = true;
    Shell shellCommand = FileNew;
    std::string fileName;
    // "/pt file printer driver port": the printer to print on.
    std::string printerName, driverName, portName;
};

struct DocTemplate {
    int resourceId = 0;
    // "title\n\ndocName\nfilter name\n.ext\nfile type id\nfile type name"
    std::string docString;
    std::function<std::unique_ptr<Document>()> makeDocument;
    std::function<std::unique_ptr<FrameWindow>()> makeFrame;
    std::function<std::unique_ptr<View>()> makeView;
    // Field n of the document string (0 title, 3 filter name, 4 extension).
    std::string Field(int n) const;
};

class Application : public CommandTarget {
public:
    Application();
    ~Application() override;

    // The program's own start-up and exit.
    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }
    // True when the message was consumed.
    virtual bool PreTranslateMessage(const Message&) { return false; }

    // Runs start-up, the host's message loop and exit; the process exit code.
    int Run(const std::vector<std::string>& args);
    const std::vector<std::string>& Args() const { return m_args; }

    // Parses the arguments: a file name (made absolute), and the switches
    // /p, /pt (followed by the file, printer, driver and port), /dde,
    // /Embedding and /Automation, which also clear showSplash.
    CommandLineInfo ParseCommandLine() const;
    bool ProcessShellCommand(const CommandLineInfo& info);

    void SetRegistryKey(const std::string& key) { m_registryKey = key; }
    // Reads the recent-file list (maxEntries long) from the settings file.
    void LoadStdProfileSettings(int maxEntries);
    void AddToRecentFileList(const std::string& path);
    const std::vector<std::string>& RecentFiles() const { return m_recent; }
    std::string SettingsPath() const;

    void AddDocTemplate(DocTemplate docTemplate);
    const DocTemplate& Template() const { return m_template; }

    Document* GetDocument() const { return m_document.get(); }
    View* GetView() const { return m_view.get(); }
    FrameWindow* GetMainFrame() const { return m_frame.get(); }
    // The main window's title: "<title> - <document title>".
    std::string MainWindowTitle() const;

    // Commands through the chain view -> document -> frame -> application.
    bool ExecuteCommand(int id);
    CmdUI QueryCommand(int id) const;

    // The platform's standard handlers.
    void OnFileNew();
    void OnFileOpen();
    // Opens a document file; a relative path counts from the current folder.
    Document* OpenDocumentFile(const std::string& path);
    void CloseMainWindow();
    // The help commands: the manual, an HTML book installed beside the
    // program ("manual/index.html"), opened with the desktop's opener.
    std::string HelpFilePath() const;
    void OnHelp();
    bool MainWindowClosed() const { return m_closed; }

    // Messages from the host's loop: offered to PreTranslateMessage, then
    // mouse messages go to the view. True when the pre-filter consumed it.
    bool DispatchMessage(const Message& message);

private:
    bool CreateFrameAndView();
    void SaveRecentFiles() const;

    std::vector<std::string> m_args;
    std::string m_registryKey;
    std::vector<std::string> m_recent;
    int m_maxRecent = 0;
    DocTemplate m_template;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<FrameWindow> m_frame;
    std::unique_ptr<View> m_view;
    CommandRouter m_router;
    bool m_closed = false;
    int m_commandDepth = 0;
    bool m_shellPrinted = false;   // a "/p" or "/pt" run printed its page
};

Application* TheApp();

}  // namespace platform
