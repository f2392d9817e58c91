// File services on real files under a mapped drive.
#include "platform/system/files.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using platform::kFileError;
using platform_test::DriveMapScope;
using platform_test::PatternBytes;
using platform_test::ScratchFolder;

// Maps drive C to a fresh scratch folder for each test, so "C:\\x" and folder.Path("x") name the
// same file and each side can check the other.
class DriveFiles : public ::testing::Test {
  protected:
    ScratchFolder folder;
    // Must stay below folder: members are built in the order declared, and this one reads
    // folder.Root(). They go in reverse order, so the mapping ends while the folder still exists.
    DriveMapScope scope{"C=" + folder.Root()};
};

// 1000 bytes read 600 at a time come back as 600, then 400, then 0. The file is created with a
// backslash in its name and opened with a slash, and both must lead to the same place.
TEST_F(DriveFiles, WriteThenReadBackInPieces) {
    std::string bytes = PatternBytes(1000);
    platform::FileHandle out = platform::_lcreat("C:\\data.bin", platform::kFileNormal);
    ASSERT_NE(out, kFileError);
    EXPECT_EQ(platform::_lwrite(out, bytes.data(), 1000), 1000);
    EXPECT_EQ(platform::_lclose(out), 0);
    EXPECT_EQ(folder.Read("data.bin"), bytes);

    platform::FileHandle in = platform::_lopen("C:/data.bin", platform::kOpenRead);
    ASSERT_NE(in, kFileError);
    char buffer[600];
    EXPECT_EQ(platform::_lread(in, buffer, 600), 600);
    EXPECT_EQ(std::string(buffer, 600), bytes.substr(0, 600));
    EXPECT_EQ(platform::_lread(in, buffer, 600), 400); // the end: fewer than asked
    EXPECT_EQ(std::string(buffer, 400), bytes.substr(600));
    EXPECT_EQ(platform::_lread(in, buffer, 600), 0);
    EXPECT_EQ(platform::_lclose(in), 0);
}

TEST_F(DriveFiles, CreateEmptiesAnExistingFile) {
    folder.Write("old.txt", "old contents");
    platform::FileHandle out = platform::_lcreat("C:\\old.txt", platform::kFileNormal);
    ASSERT_NE(out, kFileError);
    EXPECT_EQ(platform::_lclose(out), 0);
    EXPECT_EQ(folder.Read("old.txt"), "");
}

TEST_F(DriveFiles, ReadOnlyAttribute) {
    platform::FileHandle out = platform::_lcreat("C:\\locked", platform::kFileReadOnly);
    ASSERT_NE(out, kFileError);
    EXPECT_EQ(platform::_lwrite(out, "ab", 2), 2); // the handle made it stays writable
    EXPECT_EQ(platform::_lclose(out), 0);
    struct stat info {};
    ASSERT_EQ(stat(folder.Path("locked").c_str(), &info), 0);
    // 0222 covers the write bits of owner, group and others; none of them may be left.
    EXPECT_EQ(info.st_mode & 0222, 0u);
}

TEST_F(DriveFiles, Refusals) {
    folder.MakeFolder("dir");
    EXPECT_EQ(platform::_lopen("C:\\missing", platform::kOpenRead), kFileError);
    // ".." would climb above the folder that the drive is mapped to.
    EXPECT_EQ(platform::_lopen("C:\\..\\escape", platform::kOpenRead), kFileError);
    EXPECT_EQ(platform::_lopen("relative", platform::kOpenRead), kFileError);
    // The next test opens such a folder with kOpenRead and succeeds, so the refusal here comes
    // from the mode 7.
    EXPECT_EQ(platform::_lopen("C:\\dir", 7), kFileError);
    EXPECT_EQ(platform::_lcreat("C:\\nowhere\\file", platform::kFileNormal), kFileError);
    EXPECT_EQ(platform::_lcreat("C:\\dir", platform::kFileNormal), kFileError);
    // The fixture maps only C, so D has no folder to lead to.
    EXPECT_EQ(platform::_lcreat("D:\\file", platform::kFileNormal), kFileError);
    // The failed create above must not have made the missing parent folder either.
    EXPECT_FALSE(folder.Exists("nowhere"));
}

// Linux lets a folder be opened for reading but fails the read itself, which gives a dependable
// read error. It must come back as kFileError, since 0 would look like the end of the file.
TEST_F(DriveFiles, ReadErrorIsNotTheEndOfTheFile) {
    folder.MakeFolder("dir");
    platform::FileHandle in = platform::_lopen("C:\\dir", platform::kOpenRead);
    ASSERT_NE(in, kFileError);
    char buffer[16];
    EXPECT_EQ(platform::_lread(in, buffer, sizeof buffer), kFileError);
    EXPECT_EQ(platform::_lclose(in), 0);
}

TEST_F(DriveFiles, MakeAndRemove) {
    EXPECT_TRUE(platform::MakeDirectory("C:\\QUORVANE"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("QUORVANE")));
    EXPECT_FALSE(platform::MakeDirectory("C:\\QUORVANE")); // exists already
    EXPECT_FALSE(platform::MakeDirectory("C:\\..\\QUORVANE"));
    folder.Write("QUORVANE/gone", "x");
    EXPECT_TRUE(platform::RemoveFile("C:\\QUORVANE\\gone"));
    EXPECT_FALSE(folder.Exists("QUORVANE/gone"));
    EXPECT_FALSE(platform::RemoveFile("C:\\QUORVANE\\gone"));
}

// The cases fit one rule: if the source can be run, the target gains a run bit wherever it has a
// read bit. 0644 becomes 0755 even from a 0700 source, and 0600 becomes 0700; a 0644 source adds
// nothing.
TEST_F(DriveFiles, RunPermissionFollowsTheSource) {
    struct Case {
        mode_t source;
        mode_t target;
        mode_t result;
    } cases[] = {{0755, 0644, 0755},
                 {0700, 0644, 0755},
                 {0755, 0600, 0700},
                 {0644, 0644, 0644},
                 {0755, 0755, 0755}};
    for (const Case& k : cases) {
        // The trace prints the mode in decimal: 0755 shows as 493, 0700 as 448 and 0644 as 420.
        SCOPED_TRACE(k.source);
        folder.Write("source", "s");
        folder.Write("target", "t");
        ASSERT_EQ(chmod(folder.Path("source").c_str(), k.source), 0);
        ASSERT_EQ(chmod(folder.Path("target").c_str(), k.target), 0);
        platform::FileHandle in = platform::_lopen("C:\\source", platform::kOpenRead);
        platform::FileHandle out = platform::_lopen("C:\\target", platform::kOpenWrite);
        EXPECT_TRUE(platform::CopyRunPermission(in, out));
        platform::_lclose(in);
        platform::_lclose(out);
        struct stat info {};
        ASSERT_EQ(stat(folder.Path("target").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, k.result);
    }
}

// The kernel's file size limit cuts a write short, as a disk that fills up does.
TEST_F(DriveFiles, WritePastTheRoomIsShort) {
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // With the signal ignored, a write at the limit returns an error; by default it would kill the
    // test program.
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    platform::FileHandle out = platform::_lcreat("C:\\big", platform::kFileNormal);
    ASSERT_NE(out, kFileError);
    // Copied from the old limits so that the hard limit stays as it was; lowering that too would
    // keep an ordinary user from restoring the soft one.
    struct rlimit small = before;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string bytes = PatternBytes(1500);
    // 1000 of the 1500 bytes fit, so the first write is short. The second starts at the limit,
    // where not one byte fits, and must be an error.
    int first = platform::_lwrite(out, bytes.data(), 1500);
    int second = platform::_lwrite(out, bytes.data(), 10);
    // The limit holds for the whole process, so it is lifted before the results are checked and a
    // failure might be written to a report file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    platform::_lclose(out);
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, kFileError);
}

TEST_F(DriveFiles, RealAbsolutePathsAreKept) {
    std::string real;
    // A real absolute path comes back unchanged, and the drive path below resolves to the same
    // file.
    EXPECT_TRUE(platform::ResolveFileName(folder.Path("x").c_str(), real));
    EXPECT_EQ(real, folder.Path("x"));
    EXPECT_TRUE(platform::ResolveFileName("C:\\x", real));
    EXPECT_EQ(real, folder.Path("x"));
    EXPECT_FALSE(platform::ResolveFileName(nullptr, real));
}

TEST(ModuleFileName, DrivePathOnAMappedDriveRealPathOtherwise) {
    // This link leads to the running program, which gives the expected name without asking the
    // code under test.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string folder = std::filesystem::path(self).parent_path().string();
    std::string name = std::filesystem::path(self).filename().string();
    char buffer[4096];
    {
        DriveMapScope scope("D=" + folder);
        // 3 is the length of "D:\\", which stands before the program's file name.
        EXPECT_EQ(platform::GetModuleFileName(buffer, sizeof buffer),
                  static_cast<int>(3 + name.size()));
        EXPECT_EQ(std::string(buffer), "D:\\" + name);
        // Five bytes hold four characters and the terminator: "D:\\" and the first letter of the
        // name. The result counts the characters without the terminator.
        EXPECT_EQ(platform::GetModuleFileName(buffer, 5), 4); // cut to the buffer
        EXPECT_EQ(std::string(buffer), "D:\\" + name.substr(0, 1));
    }
    {
        DriveMapScope scope("D=" + std::filesystem::temp_directory_path().string() + "/");
        // A program that itself runs from the temporary folder would be on the mapped drive, so
        // the real path is expected only when it lies elsewhere.
        if (self.rfind(std::filesystem::temp_directory_path().string(), 0) != 0) {
            EXPECT_EQ(platform::GetModuleFileName(buffer, sizeof buffer),
                      static_cast<int>(self.size()));
            EXPECT_EQ(std::string(buffer), self);
        }
    }
}

} // namespace
