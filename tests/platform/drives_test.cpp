// Drive letters from the drive map and from the mounted volumes, and the translation of
// drive paths, on real folders.
#include "platform/system/drives.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::DriveTable;
using platform_test::DriveMapScope;
using platform_test::ScratchFolder;

// Letters and type words are read in either case, a missing type means fixed, a trailing slash is
// dropped, and A and E may share a folder. The entries skipped are a relative path (G), a missing
// folder (H), an unknown type (I), a plain file (J), a digit as the letter, a K without its equals
// sign, and empty entries.
TEST(DriveMap, KeepsWellFormedEntriesAndSkipsTheRest) {
    ScratchFolder folder;
    std::string a = folder.MakeFolder("a");
    std::string b = folder.MakeFolder("b");
    folder.Write("file", "x");
    std::string map = "A=" + a + ",removable;d=" + b + "/,Network;E=" + a + ",fixed;F=" + b +
                      ";G=relative/path;H=" + folder.Path("missing") + ";I=" + a +
                      ",floppy;J=" + folder.Path("file") + ";1=" + a + ";K" + a + ";;";
    DriveTable table;
    platform::ReadDriveMap(map.c_str(), table);

    struct Expected {
        int drive;
        int type;
        std::string directory;
    } expected[] = {{0, platform::kDriveRemovable, a}, {1, platform::kDriveNoRoot, ""},
                    {2, platform::kDriveNoRoot, ""},   {3, platform::kDriveNetwork, b},
                    {4, platform::kDriveFixed, a},     {5, platform::kDriveFixed, b},
                    {6, platform::kDriveNoRoot, ""},   {7, platform::kDriveNoRoot, ""},
                    {8, platform::kDriveNoRoot, ""},   {9, platform::kDriveNoRoot, ""},
                    {10, platform::kDriveNoRoot, ""}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(static_cast<char>('A' + e.drive));
        EXPECT_EQ(table.drives[e.drive].type, e.type);
        EXPECT_EQ(table.drives[e.drive].directory, e.directory);
    }
    // The map has no C, yet the boot drive stays at index 2, where a new table starts.
    EXPECT_EQ(table.boot_drive, 2);
}

TEST(DriveMap, ResolvesLinkedDirectories) {
    ScratchFolder folder;
    std::string real = folder.MakeFolder("real");
    std::filesystem::create_directory_symlink(real, folder.Path("link"));
    DriveTable table;
    platform::ReadDriveMap(("C=" + folder.Path("link")).c_str(), table);
    EXPECT_EQ(table.drives[2].directory, real);
}

// One letter in either case, with or without a colon, is accepted and stored as an index from 0,
// so "d:" gives 3. Refused text, null included, leaves the table's 2 in place.
TEST(DriveMap, BootLetter) {
    struct Case {
        const char* text;
        bool accepted;
        int boot_drive;
    } cases[] = {{"A", true, 0},   {"d:", true, 3}, {"z", true, 25}, {"", false, 2},
                 {"AB", false, 2}, {"1", false, 2}, {":", false, 2}, {nullptr, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        DriveTable table;
        EXPECT_EQ(platform::ReadBootLetter(c.text, table), c.accepted);
        EXPECT_EQ(table.boot_drive, c.boot_drive);
    }
}

// A sysfs tree as the kernel lays it out: devices under dev/block link into block/,
// a partition's removable flag sits with its disk.
void MakeBlockDevice(const ScratchFolder& sys, const std::string& number, const std::string& disk,
                     const std::string& partition, const char* removable) {
    sys.MakeFolder("dev/block");
    sys.MakeFolder("block/" + disk + "/" + partition);
    sys.Write("block/" + disk + "/removable", removable);
    // The link's target is relative to dev/block, the folder holding the link, so two steps up
    // reach the root of the tree. For 8:1 it leads to block/sda/sda1, and the removable flag is
    // found one level above that.
    std::filesystem::create_directory_symlink("../../block/" + disk + "/" + partition,
                                              sys.Path("dev/block/" + number));
}

// Each line gives the device number, the root within the file system, the mount point and, after
// the dash, the type and source. No letter goes to proc, tmpfs, the squashfs loop image, the
// single mounted file, the absent folder or the broken line, and they leave no gaps in the
// lettering.
TEST(MountedDrives, RootIsCThenVolumesInMountOrder) {
    ScratchFolder folder;
    ScratchFolder sys;
    MakeBlockDevice(sys, "8:1", "sda", "sda1", "0\n");
    MakeBlockDevice(sys, "8:17", "sdb", "sdb1", "1\n");
    std::string data = folder.MakeFolder("data");
    std::string share = folder.MakeFolder("share");
    std::string stick = folder.MakeFolder("stick");
    std::string spaced = folder.MakeFolder("my disk");
    std::string remote = folder.MakeFolder("remote");
    std::string pool = folder.MakeFolder("pool");
    std::string quiet = folder.MakeFolder("quiet");
    // The file exists, so its mount is not passed over merely because the mount point is missing.
    folder.Write("hosts", "");
    // The kernel writes a space in a mount point as \040; the table must hold the decoded name "my
    // disk".
    std::string escaped = folder.Path("my\\040disk");
    // Only the data line has an optional field, shared:1, before the dash. The type therefore has
    // no fixed column and must be found from the dash.
    std::string mountinfo = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                            "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                            "30 28 8:1 / " +
                            data +
                            " rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                            "31 28 0:40 / " +
                            share +
                            " rw - nfs4 server:/export rw\n"
                            "32 28 0:41 / " +
                            quiet +
                            " rw - tmpfs tmpfs rw\n"
                            "33 28 8:17 / " +
                            stick +
                            " rw - vfat /dev/sdb1 rw\n"
                            "34 28 7:0 / " +
                            quiet +
                            " ro - squashfs /dev/loop0 ro\n"
                            "35 28 8:1 /etc/hosts " +
                            folder.Path("hosts") +
                            " rw - ext4 /dev/sda1 rw\n"
                            "36 28 8:1 / " +
                            escaped +
                            " rw - ext4 /dev/sda1 rw\n"
                            "37 28 0:42 / " +
                            remote +
                            " rw - fuse.sshfs user@host: rw\n"
                            "38 28 0:43 / " +
                            pool +
                            " rw - zfs tank/home rw\n"
                            "39 28 8:1 / " +
                            data +
                            " rw - cifs //server/share rw\n"
                            "40 28 0:44 / " +
                            folder.Path("absent") +
                            " rw - ext4 /dev/sda1 rw\n"
                            "broken line\n";
    DriveTable table;
    platform::ReadMountedDrives(mountinfo.c_str(), sys.Root().c_str(), table);

    // Lettering starts at D after the root's C. The second mount on data keeps D and only changes
    // its type, so share is still E. The stick is removable through sdb's flag of 1, while pool,
    // whose number 0:43 is not in the sysfs tree, counts as fixed.
    struct Expected {
        int drive;
        int type;
        std::string directory;
    } expected[] = {{0, platform::kDriveNoRoot, ""},
                    {1, platform::kDriveNoRoot, ""},
                    {2, platform::kDriveFixed, "/"},
                    {3, platform::kDriveNetwork, data}, // the later cifs mount hides the disk
                    {4, platform::kDriveNetwork, share},
                    {5, platform::kDriveRemovable, stick},
                    {6, platform::kDriveFixed, spaced},
                    {7, platform::kDriveNetwork, remote},
                    {8, platform::kDriveFixed, pool},
                    {9, platform::kDriveNoRoot, ""}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(static_cast<char>('A' + e.drive));
        EXPECT_EQ(table.drives[e.drive].type, e.type);
        EXPECT_EQ(table.drives[e.drive].directory, e.directory);
    }
    EXPECT_EQ(table.boot_drive, 2);
}

// An empty map counts as no map, so the drives come from the machine's own mounts. GetBootDrive
// counts from 1, hence 3 for C, while GetDriveType and the table count from 0.
TEST(MountedDrives, ThisMachineWithoutAMap) {
    DriveMapScope scope("");
    EXPECT_EQ(platform::Drives().drives[2].directory, "/");
    EXPECT_EQ(platform::GetDriveType(2), platform::kDriveFixed);
    EXPECT_EQ(platform::GetBootDrive(), 3);
}

// Member order matters: the folders must exist before scope builds its map from their paths, and
// scope is destroyed first, putting the environment back before folder goes. E lies inside D's
// folder so that the tests can tell the deepest drive from the outer one, and the boot letter B is
// deliberately not mapped.
class MappedDrives : public ::testing::Test {
  protected:
    ScratchFolder folder;
    std::string c = folder.MakeFolder("c");
    std::string d = folder.MakeFolder("d");
    std::string e = folder.MakeFolder("d/nested");
    DriveMapScope scope{"C=" + c + ";D=" + d + ",network;E=" + e + ",removable", "b"};
};

TEST_F(MappedDrives, DriveServices) {
    EXPECT_EQ(platform::GetDriveType(0), platform::kDriveNoRoot);
    EXPECT_EQ(platform::GetDriveType(2), platform::kDriveFixed);
    EXPECT_EQ(platform::GetDriveType(3), platform::kDriveNetwork);
    EXPECT_EQ(platform::GetDriveType(4), platform::kDriveRemovable);
    // -1 and 26 are the first indexes outside A to Z and must be answered like a letter with no
    // drive.
    EXPECT_EQ(platform::GetDriveType(-1), platform::kDriveNoRoot);
    EXPECT_EQ(platform::GetDriveType(26), platform::kDriveNoRoot);
    // Only three letters are mapped; the count runs up to the last one, E, and includes the gaps A
    // and B.
    EXPECT_EQ(platform::GetLogicalDriveCount(), 5);
    EXPECT_EQ(platform::GetBootDrive(), 2);
}

// The folder e lies in both D and E and belongs to E, the deeper one. The scratch root is on no
// drive and falls back to the boot drive, B, which is index 1 here because this call counts from
// 0.
TEST_F(MappedDrives, CurrentDriveFollowsTheWorkingDirectory) {
    std::string before = std::filesystem::current_path().string();
    struct Case {
        std::string directory;
        int drive;
    } cases[] = {{c, 2}, {e, 4}, {d, 3}, {folder.Root(), 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.directory);
        ASSERT_EQ(chdir(k.directory.c_str()), 0);
        EXPECT_EQ(platform::GetCurrentDrive(), k.drive);
    }
    // The working directory is shared by the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(before.c_str()), 0);
}

// Translation works on the text: the files need not exist, both kinds of slash separate, and the
// case of names is kept. Dot and double-dot parts are refused outright rather than resolved, as
// are empty parts, a missing slash after the colon, unmapped letters, wildcards, a second colon
// and control characters. A single trailing separator is dropped.
TEST_F(MappedDrives, DrivePathsStayInsideTheirDrive) {
    struct Case {
        const char* path;
        bool accepted;
        std::string real;
    } cases[] = {{"C:\\QUORVANE", true, c + "/QUORVANE"},
                 {"c:/quorvane/QUORVANE.EXE", true, c + "/quorvane/QUORVANE.EXE"},
                 {"C:\\", true, c},
                 {"C:\\A\\", true, c + "/A"},
                 {"D:\\nested\\x", true, e + "/x"},
                 {"E:\\my file.txt", true, e + "/my file.txt"},
                 {"C:\\..\\d", false, ""},
                 {"C:\\A\\..\\..\\x", false, ""},
                 {"C:\\.\\A", false, ""},
                 {"C:\\A\\\\B", false, ""},
                 {"C:\\\\", false, ""},
                 {"C:", false, ""},
                 {"C:A", false, ""},
                 {"A:\\x", false, ""},
                 {"Q:\\x", false, ""},
                 {"1:\\x", false, ""},
                 {"\\x", false, ""},
                 {"C:\\a|b", false, ""},
                 {"C:\\a*", false, ""},
                 {"C:\\a:b", false, ""},
                 {"C:\\a\x01", false, ""},
                 {"", false, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        // The marker shows that a refused path leaves the caller's string as it was.
        std::string real = "untouched";
        EXPECT_EQ(platform::DrivePathToReal(k.path, real), k.accepted);
        EXPECT_EQ(real, k.accepted ? k.real : "untouched");
    }
}

// A drive's folder must match up to a whole path component: d/nestedness begins with the text of
// E's folder d/nested, yet belongs to D. A backslash inside a real name is refused, since in a
// drive path it would read as a separator. The drive's own folder becomes "C:\", with the slash.
TEST_F(MappedDrives, RealPathsOnTheDeepestDrive) {
    struct Case {
        std::string real;
        bool accepted;
        const char* drive_path;
    } cases[] = {{c + "/QUORVANE/install", true, "C:\\QUORVANE\\install"},
                 {c, true, "C:\\"},
                 {e + "/x", true, "E:\\x"},
                 {d + "/nestedness", true, "D:\\nestedness"},
                 {folder.Path("elsewhere"), false, ""},
                 {c + "/back\\slash", false, ""},
                 {"relative", false, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.real);
        std::string drive_path;
        EXPECT_EQ(platform::RealPathToDrivePath(k.real.c_str(), drive_path), k.accepted);
        EXPECT_EQ(drive_path, k.drive_path);
    }
}

} // namespace
