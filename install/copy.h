// Copying one file of the installation into the QUORVANE folder of the target drive.
#pragma once

namespace install {

constexpr unsigned kCopyBufferSize = 32767;

// Copies source_directory + name to "<drive>:\QUORVANE\<name>" through buffer
// (kCopyBufferSize bytes). 1 when the whole file arrived; 0 otherwise, and then no
// target file is left behind: a source that cannot be opened creates none, and a copy
// that fails on the way (a read error, a full disk) removes what it had written.
int CopyInstallFile(const char* source_directory, char drive, const char* name, char* buffer);

} // namespace install
