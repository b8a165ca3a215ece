// Outside programs: started on their own, never left behind defunct, and
// the desktop's opener reporting when it found nothing to show a file with.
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

// A stand-in for xdg-open that ends with the given status.
void WriteOpener(const std::string& folder, int status) {
    const std::string path = folder + "/xdg-open";
    std::ofstream(path) << "#!/bin/sh\nexit " << status << "\n";
    ::chmod(path.c_str(), 0755);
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

// The opener's answer: it showed the file, it found no viewer (xdg-open
// ends with a failure), or there is no opener at all.
TEST(Spawn, DesktopOpenerReportsNoViewer) {
    zum::test::TempDir dir;
    struct Case {
        int status;   // the opener's exit status; -1: no opener
        bool opened;
    };
    for (const Case c : {Case{0, true}, Case{3, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.status);
        const std::string folder = dir / ("bin" + std::to_string(c.status + 1));
        ::mkdir(folder.c_str(), 0755);
        if (c.status >= 0) WriteOpener(folder, c.status);
        PathIs path(folder);
        EXPECT_EQ(platform::OpenWithDesktopOpener(dir / "manual.html"), c.opened);
    }
    EXPECT_TRUE(NoChildren());
}
