// Copying one file of the installation, on real folders: whole files of every size
// around the chunk, and every way a copy can fail leaving no file behind.
#include "install/copy.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"
#include "tests/platform/small_volume.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

using platform_test::DriveMapScope;
using platform_test::PatternBytes;
using platform_test::ScratchFolder;

// The installer's folder "dist/" and drive D: standing for the folder "disk".
class CopyFile : public ::testing::Test {
  protected:
    ScratchFolder folder;
    std::string source = folder.MakeFolder("dist") + "/";
    std::string disk = folder.MakeFolder("disk");
    DriveMapScope scope{"D=" + disk};
    std::vector<char> buffer = std::vector<char>(install::kCopyBufferSize);

    int Copy(const char* name) {
        return install::CopyInstallFile(source.c_str(), 'D', name, buffer.data());
    }
};

TEST_F(CopyFile, WholeFilesByteForByte) {
    folder.MakeFolder("disk/QUORVANE");
    for (std::size_t size : {0u, 1u, 32766u, 32767u, 32768u, 65534u, 70000u}) {
        SCOPED_TRACE(size);
        std::string bytes = PatternBytes(size);
        folder.Write("dist/QUORVANE.EXE", bytes);
        ASSERT_EQ(Copy("QUORVANE.EXE"), 1);
        EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.EXE"), bytes);
    }
}

TEST_F(CopyFile, ReplacesAnEarlierCopyAndKeepsTheRunPermission) {
    folder.MakeFolder("disk/QUORVANE");
    folder.Write("disk/QUORVANE/QUORVANE.EXE", PatternBytes(90000));
    folder.Write("dist/QUORVANE.EXE", "new program");
    ASSERT_EQ(chmod(folder.Path("dist/QUORVANE.EXE").c_str(), 0755), 0);
    folder.Write("dist/QUORVANE.HLP", "help");
    ASSERT_EQ(chmod(folder.Path("dist/QUORVANE.HLP").c_str(), 0644), 0);

    ASSERT_EQ(Copy("QUORVANE.EXE"), 1);
    ASSERT_EQ(Copy("QUORVANE.HLP"), 1);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.EXE"), "new program");
    struct stat program {};
    struct stat help {};
    ASSERT_EQ(stat(folder.Path("disk/QUORVANE/QUORVANE.EXE").c_str(), &program), 0);
    ASSERT_EQ(stat(folder.Path("disk/QUORVANE/QUORVANE.HLP").c_str(), &help), 0);
    EXPECT_EQ(program.st_mode & 0111, 0111u);
    EXPECT_EQ(help.st_mode & 0111, 0u);
}

TEST_F(CopyFile, MissingSourceCreatesNoTarget) {
    folder.MakeFolder("disk/QUORVANE");
    EXPECT_EQ(Copy("QUORVANE.HLP"), 0);
    EXPECT_FALSE(folder.Exists("disk/QUORVANE/QUORVANE.HLP"));

    // An installed file stays as it was rather than being emptied.
    folder.Write("disk/QUORVANE/QUORVANE.HLP", "installed before");
    EXPECT_EQ(Copy("QUORVANE.HLP"), 0);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.HLP"), "installed before");
}

// A file in the place of the folder refuses the target to everybody, root included.
TEST_F(CopyFile, UnwritableTarget) {
    folder.Write("dist/QUORVANE.EXE", "program");
    folder.Write("disk/QUORVANE", "a file, not a folder");
    EXPECT_EQ(Copy("QUORVANE.EXE"), 0);
    EXPECT_EQ(folder.Read("disk/QUORVANE"), "a file, not a folder");
    EXPECT_EQ(folder.Read("dist/QUORVANE.EXE"), "program");
}

TEST_F(CopyFile, ReadErrorRemovesThePartialTarget) {
    folder.MakeFolder("disk/QUORVANE");
    folder.MakeFolder("dist/QUORVANE.EXE"); // opens, but every read fails
    EXPECT_EQ(Copy("QUORVANE.EXE"), 0);
    EXPECT_FALSE(folder.Exists("disk/QUORVANE/QUORVANE.EXE"));
}

// The kernel's file size limit cuts the last chunk short, as a full disk does: the copy
// goes, and the program installed before stays whole.
TEST_F(CopyFile, ShortWriteRemovesThePartialTargetAndKeepsTheEarlierCopy) {
    folder.MakeFolder("disk/QUORVANE");
    folder.Write("dist/QUORVANE.EXE", PatternBytes(70000));
    folder.Write("disk/QUORVANE/QUORVANE.EXE", "installed before");
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 69000; // the last chunk is cut short, nothing is written after it
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int copied = Copy("QUORVANE.EXE");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.EXE"), "installed before");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("disk/QUORVANE")),
                            std::filesystem::directory_iterator()),
              1);
}

// Drive D: is a 64 KiB volume holding an earlier program: the new 70,000 bytes do not
// fit, the earlier program stays as it was, and the failed copy gives its room back, so
// that a file that fits goes in afterwards.
TEST_F(CopyFile, FullDiskKeepsTheEarlierProgramWhole) {
    platform_test::SmallVolume volume(disk, "64k");
    if (!volume.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs volume is not permitted here";
    }
    folder.MakeFolder("disk/QUORVANE");
    std::string earlier = PatternBytes(8000);
    folder.Write("disk/QUORVANE/QUORVANE.EXE", earlier);
    folder.Write("dist/QUORVANE.EXE", PatternBytes(70000));
    EXPECT_EQ(Copy("QUORVANE.EXE"), 0);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.EXE"), earlier);

    std::string fits = PatternBytes(50000);
    folder.Write("dist/QUORVANE.HLP", fits);
    EXPECT_EQ(Copy("QUORVANE.HLP"), 1);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.HLP"), fits);
}

// What someone else planted in a drive whose root others can write to: nothing is written
// where a link points, nothing that is no regular file is replaced.
struct PlantedCase {
    const char* what;
    void (*plant)(const ScratchFolder& folder);
    const char* unchanged; // the file that must keep its text "victim"
};

void LinkedHelpFile(const ScratchFolder& f) {
    f.MakeFolder("disk/QUORVANE");
    std::filesystem::create_symlink(f.Path("victim"), f.Path("disk/QUORVANE/QUORVANE.HLP"));
}
void LinkedFolder(const ScratchFolder& f) {
    f.MakeFolder("elsewhere");
    f.Write("elsewhere/QUORVANE.HLP", "victim");
    std::filesystem::create_symlink(f.Path("elsewhere"), f.Path("disk/QUORVANE"));
}
void LinkToNothing(const ScratchFolder& f) {
    f.MakeFolder("disk/QUORVANE");
    std::filesystem::create_symlink(f.Path("created-elsewhere"),
                                    f.Path("disk/QUORVANE/QUORVANE.HLP"));
}
void PipeAsHelpFile(const ScratchFolder& f) {
    f.MakeFolder("disk/QUORVANE");
    mkfifo(f.Path("disk/QUORVANE/QUORVANE.HLP").c_str(), 0666);
}
void FolderAsHelpFile(const ScratchFolder& f) {
    f.MakeFolder("disk/QUORVANE/QUORVANE.HLP");
}

TEST_F(CopyFile, LinksAndOtherThingsAtTheTargetAreRefused) {
    const PlantedCase cases[] = {
        {"the help file is a link", LinkedHelpFile, "victim"},
        {"the folder is a link", LinkedFolder, "elsewhere/QUORVANE.HLP"},
        {"the help file is a link to nothing", LinkToNothing, "victim"},
        {"the help file is a named pipe", PipeAsHelpFile, "victim"},
        {"the help file is a folder", FolderAsHelpFile, "victim"},
    };
    for (const PlantedCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(disk);
        folder.MakeFolder("disk");
        folder.Write("victim", "victim");
        ASSERT_EQ(chmod(folder.Path("victim").c_str(), 0600), 0);
        folder.Write("dist/QUORVANE.HLP", "help text");
        c.plant(folder);
        EXPECT_EQ(Copy("QUORVANE.HLP"), 0);
        EXPECT_EQ(folder.Read(c.unchanged), "victim");
        EXPECT_FALSE(folder.Exists("created-elsewhere"));
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path("disk"))) {
            if (entry.is_directory() && !entry.is_symlink()) {
                for (const auto& inside : std::filesystem::directory_iterator(entry.path())) {
                    EXPECT_EQ(inside.path().filename().string().find(".new-"), std::string::npos);
                }
            }
        }
    }
}

TEST_F(CopyFile, InstallingFromTheTargetFolderKeepsTheFile) {
    folder.MakeFolder("disk/QUORVANE");
    folder.Write("disk/QUORVANE/QUORVANE.EXE", "already here");
    source = disk + "/QUORVANE/";
    EXPECT_EQ(Copy("QUORVANE.EXE"), 1);
    EXPECT_EQ(folder.Read("disk/QUORVANE/QUORVANE.EXE"), "already here");
}

} // namespace
