// Profiles on real files: where they live, what a load finds and what a save leaves behind
// when it works and when it cannot.
#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "platform/system/profile_path.h"
#include "tests/platform/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform_test::ScratchFolder;

std::size_t EntriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(ProfileFile, FirstSaveMakesTheFoldersAndTheFile) {
    ScratchFolder scratch;
    std::string path = scratch.Path("config/quorvane/QUORVANE.INI");
    platform::Profile profile;
    EXPECT_FALSE(platform::LoadProfile(profile, path));
    platform::ProfileWriteString(profile, "Memory", "Mem 1", "12.5000000000000");
    ASSERT_TRUE(platform::SaveProfile(profile));
    EXPECT_EQ(scratch.Read("config/quorvane/QUORVANE.INI"), "[Memory]\nMem 1=12.5000000000000\n");
    EXPECT_EQ(ModeOf(scratch.Path("config/quorvane")), 0700u);
    EXPECT_EQ(EntriesIn(scratch.Path("config/quorvane")), 1u); // no temporary file left

    platform::Profile again;
    EXPECT_TRUE(platform::LoadProfile(again, path));
    EXPECT_EQ(platform::ProfileReadInt(again, "memory", "mem 1", 0), 12);
}

TEST(ProfileFile, SaveKeepsTheFilesPermissions) {
    ScratchFolder scratch;
    scratch.Write("QUORVANE.INI", "[S]\nA=1\n");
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
    scratch.MakeFolder("QUORVANE.INI/inside");
    platform::Profile folder;
    EXPECT_FALSE(platform::LoadProfile(folder, scratch.Path("QUORVANE.INI")));
    EXPECT_EQ(platform::ProfileReadInt(folder, "S", "A", 5), 5);
    platform::ProfileWriteString(folder, "S", "A", "1");
    EXPECT_FALSE(platform::SaveProfile(folder));
    EXPECT_TRUE(scratch.Exists("QUORVANE.INI/inside"));
    EXPECT_EQ(EntriesIn(scratch.Root()), 1u);

    ASSERT_EQ(mkfifo(scratch.Path("PIPE.INI").c_str(), 0600), 0);
    platform::Profile pipe;
    EXPECT_FALSE(platform::LoadProfile(pipe, scratch.Path("PIPE.INI"))); // and does not block
}

TEST(ProfileFile, SaveUnderAFileFailsAndChangesNothing) {
    ScratchFolder scratch;
    scratch.Write("plain", "not a folder");
    platform::Profile profile;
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
    platform::ProfileWriteString(profile, "S", "B", std::string(4096, 'x').c_str());

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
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
    chmod(scratch.Path("old.csv").c_str(), 0604);
    ASSERT_TRUE(platform::SaveTextFile(scratch.Path("old.csv"), "2\n"));
    EXPECT_EQ(scratch.Read("old.csv"), "2\n");
    EXPECT_EQ(ModeOf(scratch.Path("old.csv")), 0604u);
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
    EXPECT_TRUE(platform::RemoveRegularFile(scratch.Path("QUORVANE.TAP"))); // nothing there

    scratch.Write("elsewhere", "2.\n");
    ASSERT_EQ(symlink(scratch.Path("elsewhere").c_str(), scratch.Path("link").c_str()), 0);
    EXPECT_TRUE(platform::RemoveRegularFile(scratch.Path("link")));
    EXPECT_EQ(scratch.Read("elsewhere"), "2.\n");

    scratch.MakeFolder("folder");
    ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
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
    const PathCase cases[] = {
        {"/tmp/cfg", "/home/u", "/tmp/cfg/quorvane/QUORVANE.INI"},
        {"/tmp/cfg/", "/home/u", "/tmp/cfg/quorvane/QUORVANE.INI"},
        {nullptr, "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
        {"", "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
        {"relative/cfg", "/home/u", "/home/u/.config/quorvane/QUORVANE.INI"},
    };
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
    if (had_config) {
        setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    setenv("HOME", saved_home.c_str(), 1);
}

} // namespace
