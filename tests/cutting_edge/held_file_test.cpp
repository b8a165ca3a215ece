// What "held by another program" means for a drawing file here: it does not
// open for reading and writing (missing, a folder, read-only for this user)
// or another open of it holds a lock, by flock or by fcntl as CAD programs
// and editors take them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

TEST(HeldFile, OpenLockedOrMissing) {
    zum::test::TempDir dir;
    const std::string file = dir / "a_RJ.dxf";
    EXPECT_FALSE(platform::CanOpenExclusively(file));   // missing
    ASSERT_TRUE(platform::WriteBinaryFile(file, "0\nEOF"));
    EXPECT_TRUE(platform::CanOpenExclusively(file));
    EXPECT_TRUE(platform::CanOpenExclusively(dir / "A_rj.DXF"));   // names match without letter case

    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    EXPECT_FALSE(platform::CanOpenExclusively(file));
    ::close(fd);
    EXPECT_TRUE(platform::CanOpenExclusively(file));

    std::filesystem::create_directory(dir / "folder.dxf");
    EXPECT_FALSE(platform::CanOpenExclusively(dir / "folder.dxf"));
}

// A record lock of another process: a child takes it and waits.
TEST(HeldFile, RecordLockOfAnotherProcess) {
    zum::test::TempDir dir;
    const std::string file = dir / "b_RJ.dxf";
    ASSERT_TRUE(platform::WriteBinaryFile(file, "0\nEOF"));
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
        (void)!::write(ready[1], &ok, 1);
        char c;
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 1);
    EXPECT_FALSE(platform::CanOpenExclusively(file));
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(platform::CanOpenExclusively(file));
    for (int p : {ready[0], ready[1], release[0], release[1]}) ::close(p);
}
