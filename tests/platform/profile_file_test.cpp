// Profiles on real files: where they live, what a load finds and what a save leaves behind
// when it works and when it cannot.
#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "platform/system/profile_path.h"
#include "tests/platform/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform_test::ScratchFolder;

// Counts direct entries only, without going into subfolders. The tests use it to show that a save
// left no temporary file beside its target.
std::size_t EntriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// The mask removes the file type and keeps the permission bits with set-id and sticky. The
// structure starts zeroed, so a path that cannot be examined gives mode 0.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(ProfileFile, FirstSaveMakesTheFoldersAndTheFile) {
    ScratchFolder scratch;
    std::string path = scratch.Path("config/quorvane/QUORVANE.INI");
    platform::Profile profile;
    // A missing file makes the load return false, yet the profile remembers the path, and the save
    // below creates the file there.
    EXPECT_FALSE(platform::LoadProfile(profile, path));
    platform::ProfileWriteString(profile, "Memory", "Mem 1", "12.5000000000000");
    ASSERT_TRUE(platform::SaveProfile(profile));
    EXPECT_EQ(scratch.Read("config/quorvane/QUORVANE.INI"), "[Memory]\nMem 1=12.5000000000000\n");
    // The new settings folder is open to its owner alone.
    EXPECT_EQ(ModeOf(scratch.Path("config/quorvane")), 0700u);
    EXPECT_EQ(EntriesIn(scratch.Path("config/quorvane")), 1u); // no temporary file left

    platform::Profile again;
    EXPECT_TRUE(platform::LoadProfile(again, path));
    // The names are given in lower case and still match, and the number is read up to the decimal
    // point, so 12.5000000000000 gives 12.
    EXPECT_EQ(platform::ProfileReadInt(again, "memory", "mem 1", 0), 12);
}

TEST(ProfileFile, SaveKeepsTheFilesPermissions) {
    ScratchFolder scratch;
    scratch.Write("QUORVANE.INI", "[S]\nA=1\n");
    // Set explicitly so that the umask has no say in the starting mode. A save that writes a new
    // file in place of the old one has to carry 0640 over.
    chmod(scratch.Path("QUORVANE.INI").c_str(), 0640);
    platform::Profile profile;
    ASSERT_TRUE(platform::LoadProfile(profile, scratch.Path("QUORVANE.INI")));
    platform::ProfileWriteString(profile, "S", "A", "2");
    ASSERT_TRUE(platform::SaveProfile(profile));
    EXPECT_EQ(ModeOf(scratch.Path("QUORVANE.INI")), 0640u);
    EXPECT_EQ(scratch.Read("QUORVANE.INI"), "[S]\nA=2\n");
}

TEST(ProfileFile, WhatIsNoRegularFileLoadsEmptyAndIsNotReplaced) {
    ScratchFolder scratch;
    // Puts a folder where the settings file should be, with something inside so that its survival
    // can be checked.
    scratch.MakeFolder("QUORVANE.INI/inside");
    platform::Profile folder;
    EXPECT_FALSE(platform::LoadProfile(folder, scratch.Path("QUORVANE.INI")));
    // Nothing was loaded, so the caller's default of 5 comes back.
    EXPECT_EQ(platform::ProfileReadInt(folder, "S", "A", 5), 5);
    platform::ProfileWriteString(folder, "S", "A", "1");
    EXPECT_FALSE(platform::SaveProfile(folder));
    EXPECT_TRUE(scratch.Exists("QUORVANE.INI/inside"));
    EXPECT_EQ(EntriesIn(scratch.Root()), 1u);

    // Opening a pipe for reading normally waits for a writer, and there is none here. If the load
    // waited, the test would hang instead of failing.
    ASSERT_EQ(mkfifo(scratch.Path("PIPE.INI").c_str(), 0600), 0);
    platform::Profile pipe;
    EXPECT_FALSE(platform::LoadProfile(pipe, scratch.Path("PIPE.INI"))); // and does not block
}

// Every read is bounded: a file of the limit is read whole, one byte more (or a sparse file
// of gigabytes) is not read at all, and says so; what is no regular file says that.
TEST(ProfileFile, ReadsStopAtTheLimit) {
    ScratchFolder scratch;
    scratch.Write("limit", std::string(platform::kFileReadLimit, 'x'));
    scratch.Write("over", std::string(platform::kFileReadLimit + 1, 'x'));
    std::filesystem::resize_file(scratch.Path("over"), platform::kFileReadLimit + 1);
    scratch.Write("sparse", "");
    // Extending an empty file gives it a length of 3 GiB without writing the data. The shift is
    // done in uintmax_t because 3 << 30 does not fit a 32-bit int.
    std::filesystem::resize_file(scratch.Path("sparse"), std::uintmax_t{3} << 30);
    scratch.MakeFolder("folder");
    ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        bool read;
        int error;
        const char* reason;
    } cases[] = {
        {"limit", true, 0, ""},
        {"over", false, EFBIG, "Larger than 1 MiB"},
        {"sparse", false, EFBIG, "Larger than 1 MiB"},
        {"folder", false, EINVAL, "Not a regular file"},
        {"pipe", false, EINVAL, "Not a regular file"},
        {"missing", false, ENOENT, "No such file or directory"},
    };
    for (const auto& c : cases) {
        // These six bytes must still be there after a refused read, which is what the size of 6
        // below checks: the output is left alone on failure.
        std::string bytes = "before";
        std::string reason;
        // Cleared for each case, so an error left by an earlier one cannot pass for the one
        // expected now.
        errno = 0;
        EXPECT_EQ(platform::ReadRegularFile(scratch.Path(c.name), bytes, &reason), c.read)
            << c.name;
        // Only a failed call has to set errno, so its value is ignored after a successful read.
        EXPECT_EQ(c.read ? 0 : errno, c.error) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(bytes.size(), c.read ? platform::kFileReadLimit : 6u) << c.name;
    }
}

// A settings file too large to be read loads empty and is never saved over.
TEST(ProfileFile, AFileTooLargeToReadIsNeverReplaced) {
    ScratchFolder scratch;
    std::string path = scratch.Path("QUORVANE.INI");
    scratch.Write("QUORVANE.INI", "[Memory]\nMem 1=3\n");
    // The file begins with valid settings and is then stretched to 20 GiB. Reading back 0 and not
    // 3 below shows that not even this readable beginning is used.
    std::filesystem::resize_file(path, std::uintmax_t{20} << 30);
    platform::Profile profile;
    EXPECT_FALSE(platform::LoadProfile(profile, path));
    EXPECT_TRUE(profile.too_large);
    EXPECT_EQ(platform::ProfileReadInt(profile, "Memory", "Mem 1", 0), 0);
    platform::ProfileWriteString(profile, "Memory", "Mem 1", "4");
    std::string reason;
    // The refusal carries over from load to save: what the profile holds now is not what the file
    // holds, and writing it would lose the user's settings.
    EXPECT_FALSE(platform::SaveProfile(profile, &reason));
    EXPECT_EQ(reason, "Larger than 1 MiB");
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{20} << 30);
    EXPECT_EQ(EntriesIn(scratch.Root()), 1u);
}

TEST(ProfileFile, SaveUnderAFileFailsAndChangesNothing) {
    ScratchFolder scratch;
    scratch.Write("plain", "not a folder");
    platform::Profile profile;
    // The path runs through a regular file, so the folder that the save needs can neither be found
    // nor made.
    platform::LoadProfile(profile, scratch.Path("plain/QUORVANE.INI"));
    platform::ProfileWriteString(profile, "S", "A", "1");
    EXPECT_FALSE(platform::SaveProfile(profile));
    EXPECT_EQ(scratch.Read("plain"), "not a folder");
}

// A disk that takes only part of the new text: the save fails and the old file stays whole.
TEST(ProfileFile, SaveThatCannotBeWrittenLeavesTheOldFileWhole) {
    ScratchFolder scratch;
    std::string old_text = "; kept\n[S]\nA=1\n";
    scratch.Write("QUORVANE.INI", old_text);
    platform::Profile profile;
    ASSERT_TRUE(platform::LoadProfile(profile, scratch.Path("QUORVANE.INI")));
    // The value alone is 4096 bytes, well over the 1024 byte limit set below, so the new text
    // cannot be written in full.
    platform::ProfileWriteString(profile, "S", "B", std::string(4096, 'x').c_str());

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered; a process may raise that again up to its hard limit, which
    // the restore below depends on.
    small.rlim_cur = 1024;
    // Passing the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
    // the write fails with an error that the save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the signal handler are back, because
    // the limit holds for every file the process writes, test output included.
    bool result = platform::SaveProfile(profile);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(result);
    EXPECT_EQ(scratch.Read("QUORVANE.INI"), old_text);
    EXPECT_EQ(EntriesIn(scratch.Root()), 1u);
}

// The program's other files are saved by the same rules: a new file with its folders, an
// old one replaced whole with its permissions, a folder in the way never replaced.
TEST(ProfileFile, TextFilesAreSavedByTheSameRules) {
    ScratchFolder scratch;
    ASSERT_TRUE(platform::SaveTextFile(scratch.Path("new/tape.txt"), "1.\n"));
    EXPECT_EQ(scratch.Read("new/tape.txt"), "1.\n");

    scratch.Write("old.csv", "old\n");
    // An odd mode that a newly created file would hardly get by default, so finding it afterwards
    // means it was carried over.
    chmod(scratch.Path("old.csv").c_str(), 0604);
    ASSERT_TRUE(platform::SaveTextFile(scratch.Path("old.csv"), "2\n"));
    EXPECT_EQ(scratch.Read("old.csv"), "2\n");
    EXPECT_EQ(ModeOf(scratch.Path("old.csv")), 0604u);
    // The two entries are the folder "new" and old.csv.
    EXPECT_EQ(EntriesIn(scratch.Root()), 2u); // no temporary file left

    scratch.MakeFolder("folder.txt/inside");
    EXPECT_FALSE(platform::SaveTextFile(scratch.Path("folder.txt"), "3\n"));
    EXPECT_TRUE(scratch.Exists("folder.txt/inside"));
}

TEST(ProfileFile, RemovingTakesFilesAndLinksButNeverWhatALinkPointsTo) {
    ScratchFolder scratch;
    scratch.Write("QUORVANE.TAP", "1.\n");
    EXPECT_TRUE(platform::RemoveRegularFile(scratch.Path("QUORVANE.TAP")));
    EXPECT_FALSE(scratch.Exists("QUORVANE.TAP"));
    // Removing what is already gone counts as success: the caller wants the file not to be there.
    EXPECT_TRUE(platform::RemoveRegularFile(scratch.Path("QUORVANE.TAP"))); // nothing there

    scratch.Write("elsewhere", "2.\n");
    ASSERT_EQ(symlink(scratch.Path("elsewhere").c_str(), scratch.Path("link").c_str()), 0);
    // The link itself is removed; the file it names keeps its text.
    EXPECT_TRUE(platform::RemoveRegularFile(scratch.Path("link")));
    EXPECT_EQ(scratch.Read("elsewhere"), "2.\n");

    scratch.MakeFolder("folder");
    ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
    // Folders and pipes are refused, and both must still exist afterwards.
    EXPECT_FALSE(platform::RemoveRegularFile(scratch.Path("folder")));
    EXPECT_FALSE(platform::RemoveRegularFile(scratch.Path("pipe")));
    EXPECT_TRUE(scratch.Exists("folder"));
    EXPECT_TRUE(scratch.Exists("pipe"));
}

struct PathCase {
    const char* config_home; // nullptr: unset
    const char* home;
    const char* expected;
};

TEST(ProfilePath, FollowsTheConfigHomeOrTheHomeFolder) {
    // A closing slash is not doubled. An unset, empty or relative config home is passed over, and
    // the path is then built from .config in the home folder.
    const PathCase cases[] = {
        {"/tmp/cfg", "/home/u", "/tmp/cfg/quorvane/QUORVANE.INI"},
        {"/tmp/cfg/", "/home/u", "/tmp/cfg/quorvane/QUORVANE.INI"},
        {nullptr, "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
        {"", "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
        {"relative/cfg", "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
    };
    // The values are copied into strings because the pointers from getenv may no longer hold after
    // the setenv calls below. An unset variable and an empty one both give an empty string, so
    // had_config remembers which it was.
    std::string saved_config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    bool had_config = std::getenv("XDG_CONFIG_HOME") != nullptr;
    std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const PathCase& c : cases) {
        if (c.config_home != nullptr) {
            setenv("XDG_CONFIG_HOME", c.config_home, 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        setenv("HOME", c.home, 1);
        EXPECT_EQ(platform::ProfilePath("QUORVANE.INI"), c.expected)
            << (c.config_home ? c.config_home : "(unset)");
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow,
    // and a variable that was unset is unset again.
    if (had_config) {
        setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    setenv("HOME", saved_home.c_str(), 1);
}

} // namespace
