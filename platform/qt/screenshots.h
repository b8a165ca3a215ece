#pragma once
// Pictures of the program's windows in PNG files, for looking at them
// without a screen: the Qt host (the current host) draws them offscreen.
#include <string>

namespace platform {

// The main window as it is shown now; false when there is none or the file
// cannot be written.
bool SaveMainWindowPicture(const std::string& path);
// A dialog as its template builds it, with its caption drawn above it.
bool SaveDialogPicture(int templateId, const std::string& path);

}  // namespace platform
