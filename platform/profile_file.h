// The file operations under profiles: reading a whole regular file and replacing a file
// atomically.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Reads the whole of the regular file at path into bytes and its permission bits into
// mode. Returns 1 when read; 0 for a missing, unreadable or non-regular file.
int ReadRegularFile(const std::string& path, std::string& bytes, unsigned& mode);

// The permission bits of the regular file at path (followed through links); 0 when there
// is none.
unsigned RegularFileMode(const std::string& path);

// Removes the file at path when it is a regular file or a link (the link itself, never
// what it points to). Returns 1 when nothing of that kind is there any more.
int RemoveRegularFile(const std::string& path);

// Makes the directories above path that do not exist yet (mode 0700). Returns 1 when the
// parent directory exists afterwards.
int MakeParentDirectories(const std::string& path);

// Writes bytes to a new file beside path, flushes it to the disk and renames it over
// path. mode 0 gives a new file the usual permissions; otherwise the file gets mode.
// Returns 1 when done; 0 when anything failed, and the file at path is then untouched.
int ReplaceFileAtomically(const std::string& path, std::string_view bytes, unsigned mode);

} // namespace platform
