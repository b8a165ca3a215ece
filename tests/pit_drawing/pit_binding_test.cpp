// Binding pexdwg from inside tovik, in one process from the first attempt
// on, since the binding lives as long as the process: a missing library, a
// library that lacks an entry point, then the real one.
#include <gtest/gtest.h>

#include <string>

#include "pit_drawing/draw_grp.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "tests/common/temp_dir.h"
#include "tests/support/script_text.h"

TEST(PitBinding, MissingThenIncompleteThenComplete) {
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    CDrawGrp grp;
    grp.SetFilePath(dir / "bridge");
    const std::string drawing = dir / "bridge_gzk.dxf";

    struct Step {
        std::string libraryFolder;   // empty: beside the program
        const char* message;         // null: none
        int result;
    };
    const Step steps[] = {
        {dir.path(), "应用系统被破坏，请重新安装,或与供应商联系！", 0},
        {ZUM_PEXDWG_WITHOUT_CROSSA_DIR, "与供应商联系获得最新版本的系统！", 0},
        {"", nullptr, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.libraryFolder);
        platform::SetLibraryDirectory(step.libraryFolder);
        if (step.message) host.Script("message " + ScriptText(step.message) + "\n");
        EXPECT_EQ(grp.DrawTable(), step.result);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(platform::FileExists(drawing), step.result == 1);
    }
    platform::SetLibraryDirectory({});
}
