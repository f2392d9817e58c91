// The texts the installer shows.
#pragma once

namespace install {

// Printf-style patterns and fixed messages of the installer; %c takes a drive letter, %d a number
// of devices: 'C' gives "[-C-]" and "C:\QUORVANE".
constexpr const char* kDriveEntryFormat = "[-%c-]";
constexpr const char* kDirectoryFormat = "%c:\\QUORVANE";
constexpr const char* kNoMemoryText = "Error in memory allocation";
constexpr const char* kCopyFailedText = "Error in copying files";
constexpr const char* kDriveLimitFormat =
    "This program only allows Quorvane to be installed\n on the first %d fixed devices";
constexpr const char* kDriveLimitCaption = "Warning";

} // namespace install
