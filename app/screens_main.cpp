// zum_screens: draws the main window and every dialog of the program into
// PNG files (main_window.png, dialog_<id>.png) in the folder given, for
// looking at them without a screen. Run it with QT_QPA_PLATFORM=offscreen.
#include <cstdio>
#include <string>

#include "app/zum_app.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshots.h"
#include "resources/resources.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "build/screens";
    if (!platform::CreateDirectory(folder)) {
        std::fprintf(stderr, "zum_screens: cannot create %s\n", folder.c_str());
        return 1;
    }
    zum::resources::InstallResources();
    platform::QtHost host;
    CZumApp app;
    if (!app.InitInstance()) return 1;
    int failures = 0;
    const std::string mainPath = folder + "/main_window.png";
    if (!platform::SaveMainWindowPicture(mainPath)) ++failures;
    std::printf("%s\n", mainPath.c_str());
    for (int id : platform::RegisteredDialogIds()) {
        const std::string path = folder + platform::StrFormat("/dialog_%d.png", id);
        if (!platform::SaveDialogPicture(id, path)) ++failures;
        std::printf("%s\n", path.c_str());
    }
    app.ExitInstance();
    return failures == 0 ? 0 : 1;
}
