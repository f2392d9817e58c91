// Reading the drive letters from the drive map and from the mounted volumes.
#include "platform/system/drives.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <sys/stat.h>

namespace platform {

namespace {

// Turns a drive map or the text of mountinfo into a filled drive table. ReadDriveMap and
// ReadMountedDrives both clear the table first, then walk their text piece by piece, split at ";"
// or at newlines, and hand each piece to a helper that fills in or updates a drive, or leaves the
// table alone. A bad piece is thus skipped without stopping the rest. ReadBootLetter changes only
// the boot drive, so it has to run after either reader.
void ClearTable(DriveTable& table) {
    for (DriveEntry& entry : table.drives) {
        entry = DriveEntry{};
    }
    table.boot_drive = 2;
}

int LetterIndex(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    return -1;
}

// Only a is folded to lower case, so b must already be lower case, as the names in kTypes are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

int TypeFromName(std::string_view name) {
    static const struct {
        const char* name;
        int type;
    } kTypes[] = {
        {"fixed", kDriveFixed}, {"network", kDriveNetwork}, {"removable", kDriveRemovable}};
    for (const auto& t : kTypes) {
        if (EqualsIgnoringCase(name, t.name)) {
            return t.type;
        }
    }
    return kDriveUnknown;
}

// A drive's directory is kept resolved, so that the program's own path, which the
// kernel gives resolved, is found on it.
bool ResolveDirectory(const std::string& path, std::string& resolved) {
    // A relative path is refused here because realpath would resolve it against the working
    // directory.
    if (path.empty() || path[0] != '/') {
        return false;
    }
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) {
        return false;
    }
    struct stat info {};
    if (stat(buffer, &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    resolved = buffer;
    return true;
}

void ReadMapEntry(std::string_view entry, DriveTable& table) {
    if (entry.size() < 3 || entry[1] != '=') {
        return;
    }
    int drive = LetterIndex(entry[0]);
    if (drive < 0) {
        return;
    }
    std::string_view directory = entry.substr(2);
    int type = kDriveFixed;
    // The last comma splits off the type, so "D=/a,b,network" gives the directory "/a,b". A
    // directory with a comma in its name therefore needs its type written out: in "D=/a,b" the "b"
    // is taken for a type and the entry is skipped.
    std::size_t comma = directory.rfind(',');
    if (comma != std::string_view::npos) {
        type = TypeFromName(directory.substr(comma + 1));
        if (type == kDriveUnknown) {
            return;
        }
        directory = directory.substr(0, comma);
    }
    std::string resolved;
    if (!ResolveDirectory(std::string(directory), resolved)) {
        return;
    }
    // Reached only by a fully valid entry: a later one for the same letter replaces the earlier,
    // while a bad one leaves it standing.
    table.drives[drive].type = type;
    table.drives[drive].directory = resolved;
}

// Mount points write blanks, tabs, newlines and backslashes as "\ooo".
std::string DecodeMountField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '7' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
            field[i + 3] >= '0' && field[i + 3] <= '7') {
            // The three octal digits make one byte: "\040" is 0 * 64 + 4 * 8 + 0 = 32, a blank. A
            // backslash without three such digits after it is copied as it stands.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsNetworkFileSystem(std::string_view fstype) {
    static const char* const kNetwork[] = {
        "nfs",       "nfs4",        "cifs",           "smb3",      "smbfs",
        "ncpfs",     "afs",         "ceph",           "glusterfs", "lustre",
        "9p",        "davfs",       "fuse.sshfs",     "sshfs",     "fuse.rclone",
        "fuse.s3fs", "fuse.davfs2", "fuse.glusterfs", "fuse.ceph", "fuse.smbnetfs"};
    for (const char* name : kNetwork) {
        if (fstype == name) {
            return true;
        }
    }
    return false;
}

// A local volume is one on a block device (loop-mounted images of squashfs are
// packaged software, not volumes), or one of the pool file systems named by a dataset.
bool IsLocalVolume(std::string_view fstype, std::string_view source) {
    if (fstype == "zfs" || fstype == "btrfs") {
        return true;
    }
    return source.substr(0, 5) == "/dev/" && fstype != "squashfs";
}

bool ReadFlagFile(const std::string& path) {
    std::ifstream in(path);
    // A missing or empty flag file makes get fail, which counts as not removable.
    char c = 0;
    return in.get(c) && c == '1';
}

// A partition's removable flag lives with its whole disk, one folder up.
bool IsRemovableDevice(const char* sysfs_root, std::string_view device) {
    std::string base = std::string(sysfs_root) + "/dev/block/" + std::string(device);
    struct stat info {};
    if (stat((base + "/removable").c_str(), &info) == 0) {
        return ReadFlagFile(base + "/removable");
    }
    // The block entry is a link into the device tree, and ".." is taken after following it, so for
    // a partition this reaches the folder of its disk.
    return ReadFlagFile(base + "/../removable");
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One line of mountinfo: id parent major:minor root mount-point options [optional...]
// "-" type source super-options.
void ReadMountLine(std::string_view line, const char* sysfs_root, DriveTable& table,
                   int& next_drive) {
    std::string_view fields[16];
    int count = 0;
    std::size_t start = 0;
    while (start < line.size() && count < 16) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        fields[count++] = line.substr(start, end - start);
        start = end + 1;
    }
    // Fields 0 to 5 are fixed and the optional ones start at 6, so the search for "-" starts
    // there. In "41 22 8:17 / /media/usb rw shared:5 - vfat /dev/sdb1 rw" the dash is field 7, the
    // type field 8 and the source field 9.
    int dash = 6;
    while (dash < count && fields[dash] != "-") {
        ++dash;
    }
    // Without a "-" among the fields the search ends at count or beyond, and this test drops the
    // line before the type and source are read.
    if (count < 7 || dash + 2 >= count) {
        return;
    }
    std::string mount_point = DecodeMountField(fields[4]);
    std::string_view fstype = fields[dash + 1];
    std::string_view source = fields[dash + 2];
    int type = kDriveNoRoot;
    if (IsNetworkFileSystem(fstype)) {
        type = kDriveNetwork;
    } else if (IsLocalVolume(fstype, source)) {
        type = IsRemovableDevice(sysfs_root, fields[2]) ? kDriveRemovable : kDriveFixed;
    }
    // The root is left out because ReadMountedDrives has given it C: already, and a mount on a
    // single file cannot serve as a drive.
    if (type == kDriveNoRoot || mount_point == "/" || !IsDirectory(mount_point)) {
        return;
    }
    // A volume mounted over another keeps the letter the mount point has already.
    for (DriveEntry& entry : table.drives) {
        if (entry.type != kDriveNoRoot && entry.directory == mount_point) {
            entry.type = type;
            return;
        }
    }
    // Once Z: is given out, further volumes get no letter, but a line for a known mount point can
    // still change its type above.
    if (next_drive < kDriveLetters) {
        table.drives[next_drive].type = type;
        table.drives[next_drive].directory = mount_point;
        ++next_drive;
    }
}

} // namespace

void ReadDriveMap(const char* map, DriveTable& table) {
    ClearTable(table);
    std::string_view rest = map != nullptr ? map : "";
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        // When no ";" is left, end is npos and substr takes all the remaining text as the last
        // entry. Empty entries, as in ";;", are too short and are skipped.
        ReadMapEntry(rest.substr(0, end), table);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

bool ReadBootLetter(const char* letter, DriveTable& table) {
    if (letter == nullptr) {
        return false;
    }
    std::string_view text = letter;
    if (text.size() == 2 && text[1] == ':') {
        text = text.substr(0, 1);
    }
    int drive = text.size() == 1 ? LetterIndex(text[0]) : -1;
    if (drive < 0) {
        return false;
    }
    table.boot_drive = drive;
    return true;
}

void ReadMountedDrives(const char* mountinfo, const char* sysfs_root, DriveTable& table) {
    ClearTable(table);
    // Set without looking at the text, so C: exists even when mountinfo is null or empty.
    table.drives[2] = DriveEntry{kDriveFixed, "/"};
    int next_drive = 3;
    std::string_view rest = mountinfo != nullptr ? mountinfo : "";
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        ReadMountLine(rest.substr(0, end), sysfs_root, table, next_drive);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

} // namespace platform
