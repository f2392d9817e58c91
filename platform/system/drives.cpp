// The process's drive table and the drive services on it.
#include "platform/system/drives.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace platform {

namespace {

// Holds the one drive table of the process and answers questions about it. Drives() fills the
// table on first use through LoadDrives, and the type, count, boot and current drive services read
// it from there. LoadDrives can run again and refill the same object, so a reference from Drives()
// stays valid while its contents change.
DriveTable g_drives;
bool g_drives_loaded = false;

std::string ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int IsDriveNumber(int drive) {
    return drive >= 0 && drive < kDriveLetters;
}

} // namespace

void LoadDrives() {
    const char* map = std::getenv("QUORVANE_DRIVES");
    if (map != nullptr && *map != '\0') {
        ReadDriveMap(map, g_drives);
    } else {
        ReadMountedDrives(ReadWholeFile("/proc/self/mountinfo").c_str(), "/sys", g_drives);
    }
    // Has to follow the table reading, since both readers reset the boot drive to C:.
    ReadBootLetter(std::getenv("QUORVANE_BOOT_DRIVE"), g_drives);
    g_drives_loaded = true;
}

const DriveTable& Drives() {
    if (!g_drives_loaded) {
        LoadDrives();
    }
    return g_drives;
}

int GetDriveType(int drive) {
    return IsDriveNumber(drive) ? Drives().drives[drive].type : kDriveNoRoot;
}

int GetCurrentDrive() {
    char cwd[PATH_MAX];
    std::string drive_path;
    if (getcwd(cwd, sizeof cwd) != nullptr && RealPathToDrivePath(cwd, drive_path)) {
        return drive_path[0] - 'A';
    }
    return Drives().boot_drive;
}

int GetLogicalDriveCount() {
    int count = 0;
    for (int n = 0; n < kDriveLetters; ++n) {
        if (Drives().drives[n].type != kDriveNoRoot) {
            // With only C: and E: in use the result is 5, as gaps count too.
            count = n + 1;
        }
    }
    return count;
}

int GetBootDrive() {
    return Drives().boot_drive + 1;
}

} // namespace platform
