#include "core/drawing_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

// A drawing command learns from the file itself whether its drawing was put in
// place: the writer renames its ".part" over the drawing only when the drawing is
// complete and within the size bound. A ".part" left by a run stopped from outside
// (it can reach hundreds of megabytes) is removed when the next run starts.
TEST(DrawingWatch, TellsWhetherTheDrawingWasStored) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/bridge_GT.dxf";
    const std::string part = path + ".part";
    platform::WriteBinaryFile(path, "old drawing");

    struct Case {
        const char* what;
        bool replaced;   // the writer put a new file in place
        bool recorded;   // the writer wrote no ".part" (a test's recorder)
        bool stored;
    };
    for (const Case c : {Case{"stored", true, false, true}, Case{"dropped", false, false, false},
                         Case{"recorded elsewhere", false, true, true}}) {
        SCOPED_TRACE(c.what);
        platform::WriteBinaryFile(part, "left by a killed run");
        DrawingWatch watch(path);
        EXPECT_FALSE(platform::FileExists(part));
        if (!c.recorded) platform::WriteBinaryFile(part, "the new drawing");
        watch.Opened();
        if (c.replaced)
            std::rename(part.c_str(), path.c_str());
        else
            platform::RemoveFile(part);
        platform::HeadlessHost host;
        if (!c.stored) host.Script("message " + platform::ScriptQuote(platform::StrFormat(kDrawingNotStored, path.c_str())) + "\n");
        EXPECT_EQ(watch.Stored(), c.stored);
        EXPECT_TRUE(host.Finished()) << host.Error();
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(path, bytes));
        EXPECT_EQ(bytes, c.replaced ? "the new drawing" : "old drawing");
        platform::WriteBinaryFile(path, "old drawing");
    }
}
