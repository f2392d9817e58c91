// The file operations under profiles: reading a whole regular file and making its folder.
// Saves go through SaveFileAtomically (file_save.h).
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The most any file of the programs may hold to be read: the settings file, the kept tape,
// a program set. Each is far smaller; a larger file is none of theirs, and reading it
// whole would hold up the start and fill the memory.
inline constexpr std::size_t kFileReadLimit = std::size_t{1} << 20;

// Reads the whole of the regular file at path into bytes. True when read; false for a
// missing, unreadable or non-regular file, or one larger than kFileReadLimit (then never
// read, errno EFBIG), with errno ENOENT only when nothing is there. The reason in words
// goes to *reason if given ("Not a regular file", "Permission denied", "Larger than 1 MiB").
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string* reason = nullptr);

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
