#pragma once
// Opening a finished file (a report, a drawing, the manual) with the
// desktop's opener, as the Windows program's "open" shell verb did. Every
// opener call of the program goes through ShellOpen, so that none fails in
// silence: callable from computation code, the call goes to the current
// host, which starts the opener (or only records the request) and follows it
// to its end; when the file could not be shown, a message names it and says
// how to open it.
#include <string>

namespace platform {

// True when the host started the opener; false without a host, and when it
// could not be started (the message has then been shown). A failure of the
// opener later on is reported by the host when the opener ends.
bool ShellOpen(const std::string& path);

// The message for a file that no program was found to show: its path and
// how to open it by hand, by the kind of file (the manual, a drawing, a
// text report). A drawing's names the command that draws it into a PDF.
std::string FileNotShownMessage(const std::string& path);
// The same for a file whose program ended with an error, perhaps after it
// had shown the file.
std::string ViewerFailedMessage(const std::string& path);

}  // namespace platform
