#include "platform/host_forwarding.h"

#include "platform/format.h"

#include "platform/message_box.h"
#include "platform/shell_open.h"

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

const char* const kHelpNotShownMessage = "没有找到可以显示帮助的程序。\n帮助手册在：\n%s\n可以用浏览器打开它。";
const char* const kDrawingNotShownMessage =
    "没有找到可以打开图形的程序。\n图形文件在：\n%s\n"
    "可以用 LibreCAD 打开它（其中的汉字显示为记号），\n"
    "或用 zum 的 scripts/render-dxf 把它画成可以阅读的 PDF：\n  scripts/render-dxf 图形文件 [输出.pdf|输出.png]";
const char* const kTextNotShownMessage =
    "没有找到可以显示文本的程序。\n文件在：\n%s\n它是 GBK 编码的文本文件，可以用文本编辑器以 GBK 编码打开它，\n"
    "或在终端中：iconv -f GBK -t UTF-8 文件 | less";

std::string FileNotShownMessage(const std::string& path) {
    if (EndsWith(path, ".html") || EndsWith(path, ".htm")) return StrFormat(kHelpNotShownMessage, path.c_str());
    if (EndsWith(path, ".dxf")) return StrFormat(kDrawingNotShownMessage, path.c_str());
    return StrFormat(kTextNotShownMessage, path.c_str());
}

}  // namespace platform
