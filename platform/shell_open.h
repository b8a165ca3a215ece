#pragma once
// Opening a finished file (a drawing) with the desktop's opener, as the
// Windows program's "open" shell verb did. Callable from computation code:
// the call goes to the current host, which may start the opener or only
// record the request.
#include <string>

namespace platform {

// True when the host started the opener; false without a host.
bool ShellOpen(const std::string& path);

}  // namespace platform
