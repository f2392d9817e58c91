// The file operations under profiles: reading a whole regular file and making its folder.
// Saves go through SaveFileAtomically (file_save.h).
#pragma once

#include <string>

namespace platform {

// Reads the whole of the regular file at path into bytes. True when read; false for a
// missing, unreadable or non-regular file, with errno ENOENT only when nothing is there.
bool ReadRegularFile(const std::string& path, std::string& bytes);

// The permission bits of the regular file at path (followed through links); 0 when there
// is none.
unsigned RegularFileMode(const std::string& path);

// Removes the file at path when it is a regular file or a link (the link itself, never
// what it points to). True when nothing of that kind is there any more.
bool RemoveRegularFile(const std::string& path);

// Makes the directories above path that do not exist yet (mode 0700). True when the
// parent directory exists afterwards.
bool MakeParentDirectories(const std::string& path);

} // namespace platform
