// zum_screens: draws the main window, every dialog and every picture of the
// bitmaps into PNG files (main_window.png, dialog_<id>.png, the sheet pages
// with a picture by span count as dialog_<id>_span<n>.png, bitmap_<id>.png)
// in the folder given, for looking at them without a screen. Run it with
// QT_QPA_PLATFORM=offscreen.
#include <cstdio>
#include <set>
#include <string>

#include "app/zum_app.h"
#include "platform/bitmap_drawing.h"
#include "platform/dialog.h"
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
    // The sheet pages whose picture the program chooses by the span count
    // are drawn once for every span count below; drawn alone they would show
    // no picture at all.
    const std::set<int> pagesBySpans = {103, 132, 133, 200, 201, 202, 121, 122};
    for (int id : platform::RegisteredDialogIds()) {
        if (pagesBySpans.count(id)) continue;
        const std::string path = folder + platform::StrFormat("/dialog_%d.png", id);
        if (!platform::SaveDialogPicture(id, path)) ++failures;
        std::printf("%s\n", path.c_str());
    }
    // The pages whose picture the program chooses by the span count, once
    // for every span count.
    const int sectionSketches[] = {136, 135, 137, 153};
    for (int page : {103, 132, 133, 200, 201, 202}) {
        for (int spans = 1; spans <= 4; ++spans) {
            const std::string path = folder + platform::StrFormat("/dialog_%d_span%d.png", page, spans);
            const int bitmap = sectionSketches[spans - 1];
            if (!platform::SaveDialogPicture(page, path, [&](platform::Dialog& d) { d.SetBitmap(1063, bitmap); }))
                ++failures;
            std::printf("%s\n", path.c_str());
        }
    }
    const int sketchControls[] = {1181, 1180, 1184, 1182};
    for (int page : {121, 122}) {
        for (int spans = 1; spans <= 4; ++spans) {
            const std::string path = folder + platform::StrFormat("/dialog_%d_span%d.png", page, spans);
            const int control = sketchControls[spans - 1];
            if (!platform::SaveDialogPicture(page, path, [&](platform::Dialog& d) { d.ShowItem(control); })) ++failures;
            std::printf("%s\n", path.c_str());
        }
    }
    for (int id : platform::DrawnBitmapIds()) {
        const std::string path = folder + platform::StrFormat("/bitmap_%d.png", id);
        if (!platform::SaveBitmapPicture(id, path)) ++failures;
        std::printf("%s\n", path.c_str());
    }
    app.ExitInstance();
    return failures == 0 ? 0 : 1;
}
