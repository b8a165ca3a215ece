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

// The message for a file the opener could not show: its path and how to
// open it by hand, by the kind of file.
std::string FileNotShownMessage(const std::string& path);
// Its forms: the manual (HTML), a drawing (DXF), a text file (the reports).
extern const char* const kHelpNotShownMessage;
extern const char* const kDrawingNotShownMessage;
extern const char* const kTextNotShownMessage;

}  // namespace platform
