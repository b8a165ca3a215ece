// zum: the program. With --script FILE it runs headless, driven by a script;
// otherwise it opens its windows. The windows are the program zum_window,
// built from this file with the window host: zum hands a run without a
// script over to it, so that a headless run loads no window library (tens
// of them, whose loading took longer than opening a project).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/zum_app.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/process_memory.h"
#ifdef ZUM_WITH_QT_HOST
#include "platform/qt/qt_host.h"
#endif
#include "resources/resources.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: zum [PROJECT.zum]            open the program's windows\n"
                 "       zum /p PROJECT.zum           print the project's view at once and end\n"
                 "       zum /pt PROJECT.zum PRINTER  the same on a named printer (a name ending in .pdf is a file)\n"
                 "       zum --script FILE [PROJECT.zum]  run a headless script (see docs/headless-scripts.md)\n");
}

}  // namespace

// The one application object of the program.
CZumApp theApp;

int main(int argc, char** argv) {
    platform::KeepCNumericLocale();
    platform::KeepFreedMemory();
    std::vector<std::string> args;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            args.push_back(a);
        }
    }
    zum::resources::InstallResources();

    if (script.empty()) {
#ifdef ZUM_WITH_QT_HOST
        if (platform::QtHost::CanShowWindows()) {
            platform::QtHost host;
            return theApp.Run(args);
        }
        std::fprintf(stderr,
                     "zum: there is no display to open windows on; run a script instead:\n"
                     "  zum --script FILE [PROJECT.zum]   (see docs/headless-scripts.md)\n");
#else
        // The window program beside this one, with the same arguments.
        const std::string windows = platform::ExecutableDirectory() + "/zum_window";
        if (platform::FileExists(windows)) {
            std::vector<std::string> all = {windows};
            all.insert(all.end(), argv + 1, argv + argc);
            platform::RunInstead(windows, all);
            std::fprintf(stderr, "zum: %s cannot be started: %s\n", windows.c_str(), std::strerror(errno));
            return 2;
        }
        std::fprintf(stderr,
                     "zum: this build has no window host; run a script instead:\n"
                     "  zum --script FILE [PROJECT.zum]   (see docs/headless-scripts.md)\n");
#endif
        return 2;
    }

    platform::HeadlessHost host;
    host.SetEcho(true);
    if (!host.LoadScriptFile(script)) {
        std::fprintf(stderr, "zum: %s\n", host.Error().c_str());
        return 2;
    }
    const int code = theApp.Run(args);
    if (host.Failed()) {
        std::fprintf(stderr, "zum: %s: %s\n", script.c_str(), host.Error().c_str());
        return 2;
    }
    return code;
}
