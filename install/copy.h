// Copying one file of the installation into the QUORVANE folder of the target drive.
#pragma once

namespace install {

constexpr unsigned kCopyBufferSize = 32767;

// Copies source_directory + name to "<drive>:\QUORVANE\<name>" through buffer
// (kCopyBufferSize bytes). True when the whole file arrived; false otherwise, and then the
// target stands as it was before (a file installed earlier is kept whole, and no part of
// a file is left): a source that cannot be opened touches nothing, a copy that fails on
// the way (a read error, a full disk) is removed, and a QUORVANE folder or a target file
// that is a symbolic link or not what it should be is refused, so nothing is written
// where a link points.
bool CopyInstallFile(const char* source_directory, char drive, const char* name, char* buffer);

} // namespace install
