#include "core/drawing_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
        // The test's folder has room: the drawing passed the bound.
        if (!c.stored) host.Script("message " + platform::ScriptQuote(platform::StrFormat(kDrawingTooLarge, path.c_str())) + "\n");
        EXPECT_EQ(watch.Stored(), c.stored);
        EXPECT_TRUE(host.Finished()) << host.Error();
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(path, bytes));
        EXPECT_EQ(bytes, c.replaced ? "the new drawing" : "old drawing");
        platform::WriteBinaryFile(path, "old drawing");
    }
}

// A dropped drawing names its cause: the writer's temporary file is gone and
// gave back at most the 32 MB bound, so a disk with less than 64 MB free was
// full, one with more held a drawing past the bound.
TEST(DrawingWatch, NamesAFullDiskOrADrawingPastTheBound) {
    const unsigned long long MB = 1ull << 20;
    struct Case {
        unsigned long long freeBytes;
        const char* message;
    };
    for (const Case c : {Case{0, kDrawingDiskFull}, Case{40 * MB, kDrawingDiskFull}, Case{64 * MB - 1, kDrawingDiskFull},
                         Case{64 * MB, kDrawingTooLarge}, Case{~0ull, kDrawingTooLarge}}) {
        SCOPED_TRACE(c.freeBytes);
        EXPECT_EQ(DrawingNotStoredMessage("/d/bridge_jqj.dxf", c.freeBytes),
                  platform::StrFormat(c.message, "/d/bridge_jqj.dxf"));
    }
}

// A drawing that cannot be written in a folder that takes no file (one that
// grants nobody writing, read-only for every user) is named by its folder,
// not blamed on another program that would hold it.
TEST(DrawingWatch, AFolderThatTakesNoFileIsNamed) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/bridge_GT.dxf";
    const std::string folderMessage = platform::StrFormat(kDrawingFolderNotWritable, path.c_str());
    EXPECT_NE(DrawingFileHeldMessage(path), folderMessage);
    EXPECT_NE(DxfFileNotOpenedMessage(path), folderMessage);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(DrawingFileHeldMessage(path), folderMessage);
    EXPECT_EQ(DxfFileNotOpenedMessage(path), folderMessage);
    ::chmod(dir.path().c_str(), 0755);
}

// A drawing marked read-only, or a folder in its place, is named as such by
// every drawing, not blamed on another program; a drawing that stands free
// has no such cause, and a held one is then blamed on the program.
TEST(DrawingWatch, AFileThatCannotBeWrittenIsNamed) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/bridge_GT.dxf";
    EXPECT_EQ(DrawingNotWritableMessage(path), "");
    platform::WriteBinaryFile(path, "earlier");
    EXPECT_EQ(DrawingNotWritableMessage(path), "");
    EXPECT_NE(DrawingFileHeldMessage(path).find("此图形文件正被其他程序打开"), std::string::npos);
    ::chmod(path.c_str(), 0444);
    const std::string readOnly = platform::StrFormat(kDrawingFileReadOnly, path.c_str());
    EXPECT_EQ(DrawingNotWritableMessage(path), readOnly);
    EXPECT_EQ(DrawingFileHeldMessage(path), readOnly);
    EXPECT_EQ(DxfFileNotOpenedMessage(path), readOnly);
    ::chmod(path.c_str(), 0644);
    platform::RemoveFile(path);
    ::mkdir(path.c_str(), 0755);
    const std::string folder = platform::StrFormat(kDrawingPathIsFolder, path.c_str());
    EXPECT_EQ(DrawingFileHeldMessage(path), folder);
    EXPECT_EQ(DxfFileNotOpenedMessage(path), folder);
    ::rmdir(path.c_str());
}
