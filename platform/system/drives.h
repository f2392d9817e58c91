// The drive letters both programs see. A letter stands for a directory of this machine:
// "C:\QUORVANE" is the QUORVANE folder in C's directory. The letters come from the drive
// map in QUORVANE_DRIVES ("LETTER=DIRECTORY[,TYPE]" entries separated by ";", TYPE fixed,
// network or removable) with QUORVANE_BOOT_DRIVE naming the boot drive's letter, or, when
// no map is set, from the mounted volumes: the root file system is C: and the boot drive,
// the other volumes follow from D: in mount order.
#pragma once

#include <string>

namespace platform {

// Drive types, numbered as the programs expect them.
constexpr int kDriveUnknown = 0;
constexpr int kDriveNoRoot = 1; // no such drive
constexpr int kDriveRemovable = 2;
constexpr int kDriveFixed = 3;
constexpr int kDriveNetwork = 4;

constexpr int kDriveLetters = 26; // drive 0 is A

struct DriveEntry {
    int type = kDriveNoRoot;
    std::string directory; // absolute, resolved, without a trailing "/" (except "/")
};

struct DriveTable {
    DriveEntry drives[kDriveLetters];
    int boot_drive = 2; // 0 = A
};

// Fills the table from a drive map. Entries that are malformed, name an unknown type or
// a directory that does not exist are skipped; the boot drive becomes C:.
void ReadDriveMap(const char* map, DriveTable& table);
// Sets the boot drive from a letter ("A" or "a:"); false and no change for anything else.
bool ReadBootLetter(const char* letter, DriveTable& table);

// Fills the table from the text of /proc/self/mountinfo. sysfs_root ("/sys") is where a
// block device's removable flag is read.
void ReadMountedDrives(const char* mountinfo, const char* sysfs_root, DriveTable& table);

// (Re)reads the process's drives from the environment or the mounted volumes. The drive
// services below read them on first use by themselves.
void LoadDrives();
const DriveTable& Drives();

// Type of drive n (0 = A): one of the kDrive values.
int GetDriveType(int drive);
// The current drive (0 = A): the drive whose directory holds the working directory,
// the boot drive when none does.
int GetCurrentDrive();
// The number of logical drives: the letters up to the last one in use.
int GetLogicalDriveCount();
// The boot drive, counted from 1 (1 = A).
int GetBootDrive();

// "X:\A\B" (or with "/" separators) to the real path under X's directory. Refuses
// unknown letters, relative forms, "." and ".." components, empty inner components,
// control characters and the characters the drive names never hold (<>:"|?*): false.
bool DrivePathToReal(const char* drive_path, std::string& real);
// A real absolute path to "X:\A\B" for the mapped drive whose directory holds it (the
// deepest one); false when no drive holds it or a component could not be written that way.
bool RealPathToDrivePath(const char* real, std::string& drive_path);

} // namespace platform
