/*
 * Walks the drive numbers once, from 0 for A, and keeps the letters of the drives that can take an
 * installation.
 */
#include "install/drive_list.h"

#include "platform/system/drives.h"

namespace install {

void BuildDriveList(DriveList& list) {
    list = DriveList{};
    int drives = platform::GetLogicalDriveCount();
    for (int n = 0; n < drives; ++n) {
        int type = platform::GetDriveType(n);
        if (type != platform::kDriveFixed && type != platform::kDriveNetwork) {
            continue;
        }
        if (list.count < kMaxListedDrives) {
            list.letters[list.count++] = static_cast<char>('A' + n);
        } else {
            // Further drives change nothing but this flag; the letters listed first stay.
            list.limit_exceeded = 1;
        }
    }
}

} // namespace install
