// The drives the installer offers: fixed and network drives in drive order, at most ten.
#pragma once

namespace install {

constexpr int kMaxListedDrives = 10;

struct DriveList {
    char letters[kMaxListedDrives] = {};
    int count = 0;
    int limit_exceeded = 0; // more fixed or network drives than could be listed
};

// Built once at start-up from the platform's drives.
void BuildDriveList(DriveList& list);

} // namespace install
