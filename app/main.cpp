// zum: the program. With --script FILE it runs headless, driven by a script;
// otherwise it opens its windows. The windows are the program zum_window,
// built from this file with the window host: zum hands a run without a
// script over to it, so that a headless run loads no window library (tens
// of them, whose loading took longer than opening a project).
#include <cctype>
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

// Set for the window program when zum hands a run over to it: a program
// that finds it set and would hand the run over again is no window
// program (a link to zum, a copy of it), and would do so without end.
const char* const kHandedOver = "ZUM_HANDED_OVER";

// A switch as the application reads its arguments: "/" or "-" first and no
// "." (an absolute path to a project has one).
bool IsSwitch(const std::string& a) {
    return !a.empty() && (a[0] == '/' || a[0] == '-') && a.find('.') == std::string::npos;
}

// "/p" or "/pt" (or "-p", "-pt").
bool IsPrintSwitch(const std::string& a) {
    if (!IsSwitch(a)) return false;
    std::string flag;
    for (char c : a.substr(1)) flag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return flag == "p" || flag == "pt";
}

// A print switch without a project: the switch, else empty.
std::string PrintWithoutProject(const std::vector<std::string>& args) {
    std::string print;
    for (const std::string& a : args) {
        if (IsPrintSwitch(a)) {
            if (print.empty()) print = a;
        } else if (!IsSwitch(a)) {
            return {};
        }
    }
    return print;
}

#ifndef ZUM_WITH_QT_HOST
// Hands a run without a script over to the window program beside this one,
// with the same arguments; returns only when it cannot, having said why.
int HandOverToWindows(int argc, char** argv) {
    const std::string windows = platform::ExecutableDirectory() + "/zum_window";
    const char* const instead = "run a script instead:\n  zum --script FILE [PROJECT.zum]   (see docs/headless-scripts.md)\n";
    const std::string earlier = platform::EnvironmentValue(kHandedOver);
    if (!earlier.empty() || platform::SameFile(windows, platform::ExecutablePath())) {
        std::fprintf(stderr, "zum: %s is not the window program but zum itself, which would hand the run over "
                             "to itself without end; install the window program there, or %s",
                     (earlier.empty() ? windows : earlier).c_str(), instead);
        return 2;
    }
    if (platform::DirectoryExists(windows)) {
        std::fprintf(stderr, "zum: a folder stands where the window program %s belongs; install it there, or %s",
                     windows.c_str(), instead);
        return 2;
    }
    if (!platform::FileExists(windows)) {
        std::fprintf(stderr, "zum: the window program %s is missing; install it beside zum, or %s", windows.c_str(),
                     instead);
        return 2;
    }
    std::vector<std::string> all = {windows};
    all.insert(all.end(), argv + 1, argv + argc);
    platform::SetEnvironmentValue(kHandedOver, windows);
    platform::RunInstead(windows, all);
    std::fprintf(stderr, "zum: the window program %s cannot be started: %s\n", windows.c_str(), std::strerror(errno));
    return 2;
}
#endif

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
        if (a == "--script") {
            // Without its file, or with an empty name, the run would open
            // the windows instead.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, i + 1 >= argc ? "zum: --script needs the script file\n"
                                                   : "zum: --script needs the script file; \"\" names none\n");
                Usage();
                return 2;
            }
            script = argv[++i];
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            args.push_back(a);
        }
    }
    // A print run without its project would end with nothing printed and
    // nothing said.
    if (const std::string print = PrintWithoutProject(args); !print.empty()) {
        std::fprintf(stderr, "zum: %s needs the project to print: zum %s PROJECT.zum\n", print.c_str(), print.c_str());
        Usage();
        return 2;
    }
    zum::resources::InstallResources();

    if (script.empty()) {
#ifdef ZUM_WITH_QT_HOST
        // The programs this one starts are not handed a run.
        platform::SetEnvironmentValue(kHandedOver, "");
        if (platform::QtHost::CanShowWindows()) {
            platform::QtHost host;
            return theApp.Run(args);
        }
        std::fprintf(stderr,
                     "zum: there is no display to open windows on; run a script instead:\n"
                     "  zum --script FILE [PROJECT.zum]   (see docs/headless-scripts.md)\n");
#else
        return HandOverToWindows(argc, argv);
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
