#include "platform/host_forwarding.h"

#include <string>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"

// The source tree the program was built from, where its scripts lie.
#ifndef ZUM_SOURCE_DIR
#define ZUM_SOURCE_DIR ""
#endif

namespace platform {
namespace {

// Without a user interface every box gets its default answer; nothing is
// opened.
int UnansweredMessageBox(const std::string&, unsigned style) { return DefaultMessageBoxAnswer(style); }
bool NoShellOpen(const std::string&) { return false; }

HostForwarding g_forwarding = {UnansweredMessageBox, NoShellOpen};

}  // namespace

void SetHostForwarding(const HostForwarding& forwarding) {
    g_forwarding.messageBox = forwarding.messageBox ? forwarding.messageBox : UnansweredMessageBox;
    g_forwarding.shellOpen = forwarding.shellOpen ? forwarding.shellOpen : NoShellOpen;
}

int AfxMessageBox(const std::string& text, unsigned style) { return g_forwarding.messageBox(text, style); }

bool ShellOpen(const std::string& path) { return g_forwarding.shellOpen(path); }

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

}  // namespace

const char* const kHelpNotFound = "没有找到可以显示帮助的程序。";
const char* const kDrawingNotFound = "没有找到可以打开图形的程序。";
const char* const kTextNotFound = "没有找到可以显示文本的程序。";
const char* const kHelpViewerFailed = "显示帮助的程序出错结束了。";
const char* const kDrawingViewerFailed = "打开图形的程序出错结束了。";
const char* const kTextViewerFailed = "显示文本的程序出错结束了。";
const char* const kHelpHowTo = "帮助手册在：\n%s\n可以用浏览器打开它。";
const char* const kDrawingHowTo =
    "图形文件在：\n%s\n可以用 LibreCAD 打开它（其中的汉字显示为记号），\n"
    "或在终端中运行下面的命令，把它画成可以阅读的 PDF（写在图形文件旁）：\n  %s";
const char* const kDrawingHowToFromSource =
    "图形文件在：\n%s\n可以用 LibreCAD 打开它（其中的汉字显示为记号），\n"
    "或在 zum 的源代码目录中运行 scripts/render-dxf，把它画成可以阅读的 PDF（写在图形文件旁）：\n  %s";
const char* const kTextHowTo =
    "文件在：\n%s\n它是 GBK 编码的文本文件，可以用文本编辑器以 GBK 编码打开它，\n"
    "或在终端中：iconv -f GBK -t UTF-8 文件 | less";

namespace {

// A word as a POSIX shell reads it back: as it is when it holds no
// character that means something to the shell, else in single quotes.
std::string ShellWord(const std::string& word) {
    bool plain = !word.empty();
    for (const unsigned char c : word) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 ||
                          std::string("_-./+,:@%=").find(static_cast<char>(c)) != std::string::npos;
        plain = plain && safe;
    }
    if (plain) return word;
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How to read a drawing without a viewer: the script that draws it into a
// PDF, by the path the program was built from; the program's own folder
// holds no scripts. When that source tree is no longer there, the message
// says where the script comes from.
std::string DrawingHowTo(const std::string& path) {
    const std::string script = std::string(ZUM_SOURCE_DIR) + "/scripts/render-dxf";
    if (!std::string(ZUM_SOURCE_DIR).empty() && FileExists(script))
        return StrFormat(kDrawingHowTo, path.c_str(), (ShellWord(script) + " " + ShellWord(path)).c_str());
    return StrFormat(kDrawingHowToFromSource, path.c_str(), ("scripts/render-dxf " + ShellWord(path)).c_str());
}

// The headline by the kind of file and how the opener ended, then how to
// open the file by hand.
std::string NotShownMessage(const std::string& path, bool viewerFailed) {
    if (EndsWith(path, ".html") || EndsWith(path, ".htm"))
        return std::string(viewerFailed ? kHelpViewerFailed : kHelpNotFound) + "\n" +
               StrFormat(kHelpHowTo, path.c_str());
    if (EndsWith(path, ".dxf"))
        return std::string(viewerFailed ? kDrawingViewerFailed : kDrawingNotFound) + "\n" + DrawingHowTo(path);
    return std::string(viewerFailed ? kTextViewerFailed : kTextNotFound) + "\n" +
           StrFormat(kTextHowTo, path.c_str());
}

}  // namespace

std::string FileNotShownMessage(const std::string& path) { return NotShownMessage(path, false); }

std::string ViewerFailedMessage(const std::string& path) { return NotShownMessage(path, true); }

}  // namespace platform
