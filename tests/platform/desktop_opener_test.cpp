// Programs started for the user (the desktop's opener, a CAD program, a text
// editor): no child stays defunct, and an opener that finds no program for
// the file says so, so that help can tell where the manual is instead.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/ui_host.h"
#include "tests/common/temp_dir.h"

namespace {

// Puts a stand-in "xdg-open" that exits with status first on PATH for the
// life of the object.
class FakeOpener {
public:
    FakeOpener(const zum::test::TempDir& dir, int status) {
        const std::string script = dir / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nexit " << status << "\n";
        chmod(script.c_str(), 0755);
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir.path() + ":" + m_oldPath).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", m_oldPath.c_str(), 1); }

private:
    std::string m_oldPath;
};

// True once no child of this process is left to wait for (the background
// waiters took every one), polling for a few seconds at most.
bool NoChildLeft() {
    for (int i = 0; i < 500; ++i) {
        if (waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(DesktopOpener, StartedProgramsAreWaitedFor) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(platform::SpawnProgram({"true"}));
    EXPECT_TRUE(NoChildLeft());
    EXPECT_FALSE(platform::SpawnProgram({"zum-no-such-program"}));
    EXPECT_FALSE(platform::SpawnProgram({}));
}

TEST(DesktopOpener, ReportsWhetherAProgramOpenedTheFile) {
    const struct {
        int status;
        bool opened;
    } cases[] = {{0, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        zum::test::TempDir dir;
        FakeOpener opener(dir, c.status);
        EXPECT_EQ(platform::OpenWithDesktopOpener(dir / "index.html"), c.opened) << c.status;
    }
    EXPECT_TRUE(NoChildLeft());
}
