// Outside programs: started on their own, never left behind defunct, and
// the desktop's opener reporting whether it showed a file, found nothing to
// show it with, or ran a viewer that ended with an error.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/ui_host.h"
#include "tests/common/temp_dir.h"

namespace {

// True when this process has no child at all, running or defunct.
bool NoChildren() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// PATH set to a folder for one test, restored afterwards.
class PathIs {
public:
    explicit PathIs(const std::string& folder) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathIs() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

// Stand-ins for xdg-open and the viewer it runs, by what they do. The
// viewer "shows" the file by writing a note beside it.
struct OpenerCase {
    const char* name;
    const char* opener;   // the stand-in's script; null: there is none
    bool executable;
    const char* viewer;   // the viewer's script, or null
    platform::OpenerOutcome outcome;
    bool shown;           // the viewer wrote its note
};

const char* const kShowThenKilled = "echo shown > \"$1.shown\"\nkill -KILL $$\n";

const OpenerCase kOpenerCases[] = {
    {"shows", "exit 0\n", true, nullptr, platform::OpenerOutcome::Shown, false},
    {"finds no viewer", "exit 3\n", true, nullptr, platform::OpenerOutcome::NotFound, false},
    {"no opener", nullptr, true, nullptr, platform::OpenerOutcome::NotFound, false},
    {"opener fails to start", "exit 0\n", false, nullptr, platform::OpenerOutcome::NotFound, false},
    // xdg-open runs the viewer and ends with status 4 when it fails.
    {"viewer shows, then is killed", "\"${0%/*}/viewer\" \"$1\" || exit 4\n", true, kShowThenKilled,
     platform::OpenerOutcome::EndedWithError, true},
    // The opener becomes the viewer, which is killed.
    {"opener becomes the viewer", "exec \"${0%/*}/viewer\" \"$1\"\n", true, kShowThenKilled,
     platform::OpenerOutcome::EndedWithError, true},
    {"viewer fails", "\"${0%/*}/viewer\" \"$1\" || exit 4\n", true, "exit 1\n",
     platform::OpenerOutcome::EndedWithError, false},
};

void WriteScript(const std::string& path, const std::string& body, bool executable) {
    // The shell's own note on a killed viewer stays out of the test's output.
    std::ofstream(path) << "#!/bin/sh\nexec 2>/dev/null\n" << body;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

}  // namespace

// Programs that end at once, one still running and one that does not exist:
// none of them stays a child of zum.
TEST(Spawn, ProgramsAreNotLeftDefunct) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(platform::SpawnProgram({"true"}));
    EXPECT_TRUE(platform::SpawnProgram({"sleep", "1"}));
    EXPECT_FALSE(platform::SpawnProgram({"zum-no-such-program"}));
    EXPECT_FALSE(platform::SpawnProgram({}));
    EXPECT_TRUE(NoChildren());
}

// The opener's verdict: only an opener that could not be started, or one
// that found no program for the file, is "not found"; a viewer that ran and
// then ended with an error, by a status or a signal, ended with an error,
// whether it showed the file first or not.
TEST(Spawn, DesktopOpenerVerdict) {
    zum::test::TempDir dir;
    int n = 0;
    for (const OpenerCase& c : kOpenerCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir / ("bin" + std::to_string(++n));
        ::mkdir(folder.c_str(), 0755);
        if (c.opener) WriteScript(folder + "/xdg-open", c.opener, c.executable);
        if (c.viewer) WriteScript(folder + "/viewer", c.viewer, true);
        const std::string drawing = dir / ("sheet" + std::to_string(n) + ".dxf");
        std::ofstream(drawing) << "  0\nEOF\n";
        PathIs path(folder);
        EXPECT_EQ(platform::OpenWithDesktopOpener(drawing), c.outcome);
        EXPECT_EQ(std::ifstream(drawing + ".shown").good(), c.shown);
    }
    EXPECT_TRUE(NoChildren());
}
