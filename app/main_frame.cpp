#include "app/main_frame.h"

#include "app/splash_window.h"
#include "platform/dialog_template.h"

int CMainFrame::OnCreate() {
    // The toolbar comes from resource 128, the status bar shows the idle
    // text and three indicators; without them there is no main window.
    const platform::MenuResource* resource = platform::FindMenu(128);
    if (!resource || resource->toolbar.empty()) return -1;
    for (int indicator : {59137, 59138, 59139})
        if (platform::LoadString(indicator).empty()) return -1;
    SetMessageText(platform::LoadString(57345));
    ShowSplash();
    return 0;
}
