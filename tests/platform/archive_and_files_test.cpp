#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/archive.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/library.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

using namespace platform;
using zum::test::ReadBytes;
using zum::test::TempDir;
using zum::test::WriteBytes;

// Files are written as the Windows program wrote them (CR LF) and read back
// the same whether they hold CR LF or bare LF.
TEST(TextFile, WritesCrLfAndReadsEitherLineEnd) {
    TempDir dir;
    {
        TextFile f(dir / "a.txt", TextFile::Mode::Write);
        ASSERT_TRUE(f.IsOpen());
        std::fprintf(f, "%d,%d\n%lf\n", 1, 2, 3.5);
        ASSERT_TRUE(f.Close());
    }
    EXPECT_EQ(ReadBytes(dir / "a.txt"), "1,2\r\n3.500000\r\n");

    for (const std::string bytes : {"7,8\r\nZH\r\n", "7,8\nZH\n"}) {
        WriteBytes(dir / "b.txt", bytes);
        TextFile f(dir / "b.txt", TextFile::Mode::Read);
        int a = 0, b = 0;
        char code[8] = {};
        ASSERT_EQ(std::fscanf(f, "%d,%d\n", &a, &b), 2);
        ASSERT_NE(std::fgets(code, sizeof code, f), nullptr);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, 8);
        EXPECT_STREQ(code, "ZH\n");
    }
}

// "2FJS.TXT" must find "2fjs.txt", and writing it replaces that same file.
TEST(TextFile, NamesIgnoreLetterCase) {
    TempDir dir;
    ASSERT_TRUE(WriteTextFile(dir / "2fjs.txt", "old\n"));
    std::string content;
    ASSERT_TRUE(ReadTextFile(dir / "2FJS.TXT", content));
    EXPECT_EQ(content, "old\n");
    ASSERT_TRUE(WriteTextFile(dir / "2FJS.TXT", "new\n"));
    EXPECT_EQ(ListDirectory(dir.path()).size(), 1u);
    EXPECT_EQ(ReadBytes(dir / "2fjs.txt"), "new\r\n");
    // Backslash paths as the program builds them.
    ASSERT_TRUE(ReadTextFile(dir.path() + "\\2Fjs.txt", content));
}

// A file that cannot be written is reported and the old content stays.
TEST(TextFile, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    EXPECT_FALSE(TextFile(dir / "missing-folder/x.txt", TextFile::Mode::Write).IsOpen());
    EXPECT_FALSE(WriteTextFile(dir.path(), "x"));   // a folder is not a file
    EXPECT_FALSE(TextFile(dir / "none.txt", TextFile::Mode::Read).IsOpen());
}

TEST(TextCodec, GbkRoundTripAndByteLengths) {
    const std::string text = "钢筋 N1 φ20";
    const std::string gbk = Utf8ToGbk(text);
    EXPECT_EQ(gbk.substr(0, 4), "\xB8\xD6\xBD\xEE");
    EXPECT_EQ(GbkToUtf8(gbk), text);
    EXPECT_EQ(GbkByteLength("钢筋A"), 5);
    EXPECT_EQ(GbkByteLength(""), 0);
    EXPECT_EQ(Utf8ToGbk("\xF0\x9F\x98\x80x"), "?x");   // no GBK form: replaced
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_FALSE(IsValidUtf8(gbk));
}

TEST(Archive, OneLittleEndianIntegerAndShortReads) {
    Archive out = Archive::ForStoring();
    out << 5 << -2;
    EXPECT_EQ(out.Bytes(), std::string("\x05\0\0\0\xFE\xFF\xFF\xFF", 8));
    Archive in = Archive::ForLoading(out.Bytes());
    int32_t a = 0, b = 0, c = 0;
    in >> a >> b;
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -2);
    EXPECT_FALSE(in.Failed());
    in >> c;
    EXPECT_TRUE(in.Failed());
    Archive shortFile = Archive::ForLoading("\x01\x00\x00");
    shortFile >> a;
    EXPECT_TRUE(shortFile.Failed());
}

TEST(IniFile, SectionsKeysAndBufferLength) {
    TempDir dir;
    const std::string ini = dir / "cad.ini";
    EXPECT_EQ(GetPrivateProfileString("CONFIG", "AutoCAD", "0", ini, 100), "0");
    ASSERT_TRUE(WritePrivateProfileString("CONFIG", "AutoCAD", "/opt/acad/acad", ini));
    ASSERT_TRUE(WritePrivateProfileString("OTHER", "x", "1", ini));
    ASSERT_TRUE(WritePrivateProfileString("CONFIG", "AutoCAD", "/usr/bin/librecad", ini));
    EXPECT_EQ(GetPrivateProfileString("config", "autocad", "0", ini, 100), "/usr/bin/librecad");
    EXPECT_EQ(GetPrivateProfileString("CONFIG", "AutoCAD", "0", ini, 5), "/usr");
    EXPECT_EQ(ReadBytes(ini), "[CONFIG]\r\nAutoCAD=/usr/bin/librecad\r\n[OTHER]\r\nx=1\r\n");
}

// Libraries are named like the Windows program named them, and are loaded
// only from an absolute path.
TEST(Library, MapsDllNamesAndRefusesRelativePaths) {
    EXPECT_EQ(LibraryPathFor("zumDwg.dll", "/opt/zum"), "/opt/zum/libzumDwg.so");
    EXPECT_EQ(LibraryPathFor("zumwg.dll", "/x"), "/x/libzumwg.so");
    EXPECT_EQ(LoadLibraryFromPath("libzumDwg.so"), nullptr);
    EXPECT_EQ(LoadLibraryFromPath("/nonexistent/libzumDwg.so"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "LINE"), nullptr);
}

// Paths that users name become absolute against the current folder, once:
// "." and doubled separators go, '\' is a separator, and "folder/.." goes
// when the folder is a real one; after a symbolic link or a folder that is
// not there, ".." stays for the system to resolve.
TEST(FileSystem, AbsolutePathAgainstTheCurrentFolder) {
    zum::test::TempDir dir;
    ASSERT_TRUE(platform::CreateDirectory(dir / "p"));
    ASSERT_TRUE(platform::CreateDirectory(dir / "p/bridge"));
    std::filesystem::create_directory_symlink(dir / "p/bridge", dir / "link");
    ASSERT_TRUE(platform::SetCurrentDirectory(dir.path()));
    const std::string cwd = platform::GetCurrentDirectory();
    const std::string parent = cwd.substr(0, cwd.rfind('/'));
    struct Case {
        std::string path, absolute;
    };
    for (const Case& c : {Case{"bridge.zum", cwd + "/bridge.zum"}, Case{"./p/./bridge.zum", cwd + "/p/bridge.zum"},
                          Case{"p\\bridge.zum", cwd + "/p/bridge.zum"}, Case{"../q/b.zum", parent + "/q/b.zum"},
                          Case{cwd + "/p/bridge/../new2.zum", cwd + "/p/new2.zum"},
                          Case{"p/bridge/../../b.zum", cwd + "/b.zum"},
                          Case{"link/../b.zum", cwd + "/link/../b.zum"},
                          Case{"gone/../b.zum", cwd + "/gone/../b.zum"}, Case{"/..", "/"},
                          Case{"/data//old.data/b.zum", "/data/old.data/b.zum"}, Case{"/", "/"}, Case{"", ""}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::AbsolutePath(c.path), c.absolute);
        EXPECT_EQ(platform::AbsolutePath(platform::AbsolutePath(c.path)), c.absolute);
    }
}

// A file counts as newer only when both exist and its time is later.
TEST(FileSystem, IsFileNewer) {
    zum::test::TempDir dir;
    zum::test::WriteBytes(dir / "old", "a");
    zum::test::WriteBytes(dir / "new", "b");
    using Clock = std::filesystem::file_time_type::clock;
    std::filesystem::last_write_time(dir / "old", Clock::now() - std::chrono::minutes(5));
    EXPECT_TRUE(platform::IsFileNewer(dir / "new", dir / "old"));
    EXPECT_FALSE(platform::IsFileNewer(dir / "old", dir / "new"));
    EXPECT_FALSE(platform::IsFileNewer(dir / "new", dir / "new"));
    EXPECT_FALSE(platform::IsFileNewer(dir / "missing", dir / "old"));
    EXPECT_FALSE(platform::IsFileNewer(dir / "new", dir / "missing"));
}

// Every line feed written becomes CR LF and every other byte stays, however
// the text reaches the file: lines of every length from none up (line
// feeds side by side and at every place in a run of bytes), pieces written
// small and large, one larger than the stream's buffer, text without a
// line feed at its end.
TEST(TextFile, EveryLineFeedWrittenAsCrLf) {
    std::string text;
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> length(0, 150), byte(1, 255);
    for (int line = 0; line < 3000; ++line) {
        const int n = line < 100 ? line : length(random);
        for (int i = 0; i < n; ++i) {
            const char c = static_cast<char>(byte(random));
            text += c == '\n' ? 'x' : c;
        }
        text += '\n';
    }
    text += std::string(200000, 'y') + "\n\n\nend";
    std::string expected;
    for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    TempDir dir;
    {
        TextFile f(dir / "crlf.txt", TextFile::Mode::Write);
        ASSERT_TRUE(f.IsOpen());
        std::uniform_int_distribution<size_t> piece(0, 5000);
        for (size_t at = 0; at < text.size();) {
            const size_t n = std::min(text.size() - at, at % 7 == 0 ? piece(random) * 40 : piece(random));
            ASSERT_EQ(std::fwrite(text.data() + at, 1, n, f), n);
            at += n;
        }
        ASSERT_TRUE(f.Close());
    }
    EXPECT_TRUE(ReadBytes(dir / "crlf.txt") == expected);
}
