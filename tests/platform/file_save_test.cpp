// The one atomic save, on real files: what stands at the path decides what is replaced,
// the new file is never more open than the old one, and a save killed half-way leaves
// nothing that the next save does not clear.
#include "platform/system/file_save.h"

#include "tests/platform/as_unprivileged.h"
#include "tests/platform/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using platform::FileFound;
using platform::SaveFileAtomically;
using platform_test::AsUnprivileged;
using platform_test::ScratchFolder;

// stat follows links, so this is the mode of the file a link leads to. It gives 0 when nothing can
// be reached, as for a missing file or a link loop, and the table test takes 0 as "no mode to
// keep".
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A directory iterator gives names in no set order, so they are sorted here; the tests below pick
// entries by index and compare whole lists.
std::vector<std::string> EntriesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// symlink_status looks at the link itself, so a link to nothing or to itself still counts as a
// link.
bool IsLink(const std::string& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

// What stands at "at/QUORVANE.INI" before the save: made by the case's own function.
struct PlaceCase {
    const char* what;
    // Runs in a fresh scratch folder where "at" already exists and is empty.
    void (*make)(const ScratchFolder&);
    // What FindFile must answer before the save touches anything.
    FileFound found;
    bool saved;
    const char* reason;      // "" when saved
    const char* real;        // the file that gets the new text, relative; "" when none
    bool needs_root = false; // making it needs root (a device, another user's link)
};

void MakeNothing(const ScratchFolder&) {}
// The mode is set by chmod after the write, so the umask has no part in it: the save must carry
// over exactly 0640.
void MakeFile(const ScratchFolder& s) {
    s.Write("at/QUORVANE.INI", "old");
    chmod(s.Path("at/QUORVANE.INI").c_str(), 0640);
}
void MakeAbsoluteLink(const ScratchFolder& s) {
    s.MakeFolder("dotfiles");
    s.Write("dotfiles/quorvane.ini", "old");
    std::filesystem::create_symlink(s.Path("dotfiles/quorvane.ini"), s.Path("at/QUORVANE.INI"));
}
// A relative target counts from the folder its link stands in. "at/QUORVANE.INI" leads to
// "dotfiles/middle.ini", whose "deeper/real.ini" then means "dotfiles/deeper/real.ini"; counted
// from "at" it would name a file that does not exist.
void MakeChainOfRelativeLinks(const ScratchFolder& s) {
    s.MakeFolder("dotfiles/deeper");
    s.Write("dotfiles/deeper/real.ini", "old");
    std::filesystem::create_symlink("deeper/real.ini", s.Path("dotfiles/middle.ini"));
    std::filesystem::create_symlink("../dotfiles/middle.ini", s.Path("at/QUORVANE.INI"));
}
// The target's folder exists and only the file is missing, so a save can create "dotfiles/new.ini"
// and leave the link in place.
void MakeLinkToNothing(const ScratchFolder& s) {
    s.MakeFolder("dotfiles");
    std::filesystem::create_symlink("../dotfiles/new.ini", s.Path("at/QUORVANE.INI"));
}
// The link names itself, so following it never ends and the system gives up with an error. That is
// why the case expects Unreadable and not Missing.
void MakeLinkLoop(const ScratchFolder& s) {
    std::filesystem::create_symlink("QUORVANE.INI", s.Path("at/QUORVANE.INI"));
}
void MakeFolder(const ScratchFolder& s) {
    s.MakeFolder("at/QUORVANE.INI");
}
// A plain open of a pipe waits for the other end, so a save that opened it before looking at its
// type would hang here.
void MakePipe(const ScratchFolder& s) {
    mkfifo(s.Path("at/QUORVANE.INI").c_str(), 0600);
}
// bind makes the entry in the folder, and it stays there after the descriptor is closed.
// std::string::copy adds no terminator; the zeroed address and the byte held back supply it.
void MakeSocket(const ScratchFolder& s) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = s.Path("at/QUORVANE.INI");
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    close(fd);
}
void MakeDevice(const ScratchFolder& s) {
    mknod(s.Path("at/QUORVANE.INI").c_str(), S_IFCHR | 0666, makedev(1, 3)); // a null device
}
// MakeDevice knows only the one place, so the device is made there, moved aside to "null", and the
// link takes the freed name.
void MakeLinkToDevice(const ScratchFolder& s) {
    MakeDevice(s);
    std::filesystem::rename(s.Path("at/QUORVANE.INI"), s.Path("null"));
    std::filesystem::create_symlink(s.Path("null"), s.Path("at/QUORVANE.INI"));
}
// Links another user planted in a folder this user saves to (run as root: nobody plants).
void GiveLinkToNobody(const ScratchFolder& s) {
    // lchown changes the owner of the link itself. chown would follow the link and give away its
    // target, or fail where there is none.
    [[maybe_unused]] int ignored =
        lchown(s.Path("at/QUORVANE.INI").c_str(), platform_test::kNobody, platform_test::kNogroup);
}
// Link and target have different owners here, and the table expects a refusal although the target
// is an ordinary file.
void MakePlantedLinkToOurFile(const ScratchFolder& s) {
    MakeAbsoluteLink(s);
    GiveLinkToNobody(s);
}
void MakePlantedLinkToNothing(const ScratchFolder& s) {
    MakeLinkToNothing(s);
    GiveLinkToNobody(s);
}
// The plain chown follows the link, so link and target now both belong to the other user. This is
// the one planted link that the table expects to be followed.
void MakePlantedLinkToTheirFile(const ScratchFolder& s) {
    MakeAbsoluteLink(s);
    GiveLinkToNobody(s);
    [[maybe_unused]] int ignored = chown(s.Path("dotfiles/quorvane.ini").c_str(),
                                         platform_test::kNobody, platform_test::kNogroup);
}
// The case also runs as root, who could open a 0444 file for writing, so the expected ReadOnly
// cannot rest on a trial open alone.
void MakeReadOnlyFile(const ScratchFolder& s) {
    s.Write("at/QUORVANE.INI", "old");
    chmod(s.Path("at/QUORVANE.INI").c_str(), 0444);
}

TEST(SaveFileAtomically, WhatStandsAtThePathDecidesWhatIsReplaced) {
    const PlaceCase cases[] = {
        {"nothing", MakeNothing, FileFound::Missing, true, "", "at/QUORVANE.INI"},
        {"a file", MakeFile, FileFound::Writable, true, "", "at/QUORVANE.INI"},
        {"a link", MakeAbsoluteLink, FileFound::Writable, true, "", "dotfiles/quorvane.ini"},
        {"relative links", MakeChainOfRelativeLinks, FileFound::Writable, true, "",
         "dotfiles/deeper/real.ini"},
        {"a link to nothing", MakeLinkToNothing, FileFound::Missing, true, "", "dotfiles/new.ini"},
        {"a link to itself", MakeLinkLoop, FileFound::Unreadable, false,
         "Too many levels of symbolic links", ""},
        {"a folder", MakeFolder, FileFound::NotRegular, false, "Is a directory", ""},
        {"a named pipe", MakePipe, FileFound::NotRegular, false, "Not a regular file", ""},
        {"a socket", MakeSocket, FileFound::NotRegular, false, "Not a regular file", ""},
        {"a read-only file", MakeReadOnlyFile, FileFound::ReadOnly, false, "Permission denied", ""},
        {"a device", MakeDevice, FileFound::NotRegular, false, "Not a regular file", "", true},
        {"a link to a device", MakeLinkToDevice, FileFound::NotRegular, false, "Not a regular file",
         "", true},
        {"another user's link to our file", MakePlantedLinkToOurFile, FileFound::NotRegular, false,
         "Not a regular file", "", true},
        {"another user's link to nothing", MakePlantedLinkToNothing, FileFound::NotRegular, false,
         "Not a regular file", "", true},
        {"another user's link to their file", MakePlantedLinkToTheirFile, FileFound::Writable, true,
         "", "dotfiles/quorvane.ini", true},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop goes on to the next case; GTEST_SKIP would end the whole test and drop the
        // cases after this one.
        if (c.needs_root && geteuid() != 0) {
            std::printf("skipped \"%s\": making it needs root\n", c.what);
            continue;
        }
        ScratchFolder scratch;
        scratch.MakeFolder("at");
        c.make(scratch);
        std::string path = scratch.Path("at/QUORVANE.INI");
        bool was_link = IsLink(path);
        unsigned mode_before = ModeOf(path);
        EXPECT_EQ(platform::FindFile(path), c.found);

        std::string reason;
        EXPECT_EQ(SaveFileAtomically(path, "new", &reason), c.saved);
        EXPECT_EQ(reason, c.saved ? "" : c.reason);
        EXPECT_EQ(IsLink(path), was_link) << "a link stays a link";
        if (c.saved) {
            EXPECT_EQ(scratch.Read(c.real), "new");
            // Mode 0 means that nothing stood there before, so there is no old mode for the new
            // file to match.
            if (mode_before != 0) {
                EXPECT_EQ(ModeOf(path), mode_before);
            }
        } else {
            EXPECT_EQ(ModeOf(path), mode_before) << "nothing was replaced";
            std::error_code no_file;
            // The error code form is needed because the link to itself would make the other form
            // throw. The old text is compared for the read-only file and for the other user's link
            // to our file, where the path leads to a regular file.
            if (std::filesystem::is_regular_file(path, no_file)) {
                EXPECT_EQ(scratch.Read("at/QUORVANE.INI"), "old");
            }
        }
        for (const std::string& name : EntriesIn(scratch.Path("at"))) {
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        }
    }
    // Run as root, a save could put a plain file in place of the system's null device; after all
    // the cases it must still be a character device.
    struct stat null_device {};
    ASSERT_EQ(stat("/dev/null", &null_device), 0);
    EXPECT_TRUE(S_ISCHR(null_device.st_mode));
}

// A save killed while it writes (here by the file size limit's signal, as a full disk or
// a kill would stop it) leaves its temporary file: that file already has the final
// mode, and the next save removes it.
TEST(SaveFileAtomically, AKilledSaveLeavesAPrivateTemporaryThatTheNextSaveRemoves) {
    ScratchFolder scratch;
    std::string path = scratch.Path("QUORVANE.INI");
    scratch.Write("QUORVANE.INI", "old");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    scratch.Write("QUORVANE.INI.tmp-1-0", "a running process's own"); // pid 1 runs

    // The save runs in a child because the signal ends the whole process, and the limits set below
    // cannot be raised again without privileges.
    pid_t child = fork();
    if (child == 0) {
        // Under this umask a file created in the ordinary way would be 0644, so the 0600 checked
        // below has to come from the save itself.
        umask(022);
        // The signal's default action also dumps core; a limit of zero keeps a core file from
        // being written.
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        // A write that crosses byte 16 is cut short, and one that starts at the limit raises
        // SIGXFSZ, so 4096 bytes cannot be finished.
        rlimit small{16, 16};
        setrlimit(RLIMIT_FSIZE, &small);
        SaveFileAtomically(path, std::string(4096, 'x'));
        // Reached only if the save was not killed; the parent's WIFSIGNALED check then fails.
        // _exit keeps the child from running the test program's exit handlers.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    std::vector<std::string> entries = EntriesIn(scratch.Root());
    ASSERT_EQ(entries.size(), 3u);
    // '-' sorts before the digits, so "tmp-1-0" comes before a name such as "tmp-1234-0". The
    // order is the saved file, the file of process 1, then the child's.
    std::string left = entries[2];
    EXPECT_EQ(left.rfind("QUORVANE.INI.tmp-" + std::to_string(child) + "-", 0), 0u) << left;
    EXPECT_EQ(ModeOf(scratch.Path(left)), 0600u) << "never readable by others";
    EXPECT_EQ(scratch.Read("QUORVANE.INI"), "old");

    ASSERT_TRUE(SaveFileAtomically(path, "new"));
    // The child has ended and been waited for, so its file is removed; process 1 still runs, so
    // the file with its number stays.
    EXPECT_EQ(EntriesIn(scratch.Root()),
              (std::vector<std::string>{"QUORVANE.INI", "QUORVANE.INI.tmp-1-0"}));
    EXPECT_EQ(scratch.Read("QUORVANE.INI"), "new");
    EXPECT_EQ(ModeOf(path), 0600u);
}

// For an ordinary user: a file that cannot be read, a read-only file and a read-only
// folder are all left as they are, each with the system's reason.
TEST(SaveFileAtomically, PermissionsAsAnOrdinaryUser) {
    struct Case {
        const char* what;
        unsigned file_mode;
        // With 0500 the file itself can be written, but nothing can be created beside it. FindFile
        // therefore answers Writable while the save still fails.
        unsigned folder_mode;
        FileFound found;
        const char* reason;
    } cases[] = {
        {"unreadable file", 0200, 0700, FileFound::Unreadable, "Permission denied"},
        {"read-only file", 0400, 0700, FileFound::ReadOnly, "Permission denied"},
        {"read-only folder", 0600, 0500, FileFound::Writable, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        std::string folder = scratch.MakeFolder("cfg");
        std::string path = folder + "/QUORVANE.INI";
        scratch.Write("cfg/QUORVANE.INI", "old");
        platform_test::GiveToUnprivileged(scratch.Root());
        platform_test::GiveToUnprivileged(folder);
        platform_test::GiveToUnprivileged(path);
        ASSERT_EQ(chmod(path.c_str(), c.file_mode), 0);
        // Set after the file is written, because an ordinary user could not create it in a folder
        // of mode 0500.
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        int answer = AsUnprivileged([&] {
            std::string reason;
            int found = static_cast<int>(platform::FindFile(path));
            bool saved = SaveFileAtomically(path, "new", &reason);
            // Three results packed in one number: the FindFile answer times 10, plus 1 if the save
            // succeeded, plus 100 if the reason differs. The expected value is thus the answer
            // times 10 and nothing more.
            return found * 10 + saved + (reason == c.reason ? 0 : 100);
        });
        EXPECT_EQ(answer, static_cast<int>(c.found) * 10);
        // Gives back write permission on the folder, without which an ordinary user could not
        // remove the file in it.
        chmod(folder.c_str(), 0700);
        EXPECT_EQ(scratch.Read("cfg/QUORVANE.INI"), "old");
        EXPECT_EQ(ModeOf(path), c.file_mode);
        EXPECT_EQ(EntriesIn(folder), std::vector<std::string>{"QUORVANE.INI"});
    }
}

} // namespace
