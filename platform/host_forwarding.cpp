#include "platform/host_forwarding.h"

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

}  // namespace platform
