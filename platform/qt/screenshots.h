#pragma once
// Pictures of the program's windows in PNG files, for looking at them
// without a screen: the Qt host (the current host) draws them offscreen.
#include <functional>
#include <string>

namespace platform {

class Dialog;

// The main window as it is shown now; false when there is none or the file
// cannot be written.
bool SaveMainWindowPicture(const std::string& path);
// A dialog as its template builds it, with its caption drawn above it.
bool SaveDialogPicture(int templateId, const std::string& path);
// The same after prepare has set up the dialog, as the program would when
// it opens it (a picture chosen at run time, a control shown).
bool SaveDialogPicture(int templateId, const std::string& path, const std::function<void(Dialog&)>& prepare);
// The picture of a bitmap at its size; false when the bitmap is not
// registered or the file cannot be written.
bool SaveBitmapPicture(int bitmapId, const std::string& path);

}  // namespace platform
