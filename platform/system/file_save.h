// Saving a whole file so that nothing is ever lost: the one way the programs put a file
// of theirs back on the disk, and the check of what stands at its place beforehand.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What stands at a path, links followed (a link SaveFileAtomically will not follow is
// NotRegular).
enum class FileFound {
    Missing,    // nothing, or a link to nothing: a save creates the file
    Writable,   // a regular file this user may read and replace
    ReadOnly,   // a regular file that can be read, but not written or with no write bit
    Unreadable, // a regular file this user may not read
    NotRegular, // a folder, a device, a named pipe, a socket
};

// Looks at path without opening it, so a named pipe never blocks.
FileFound FindFile(const std::string& path);

// Replaces the file at path with content in one step, so that a crash, a kill or a full
// disk leaves either the old file or the new one, whole:
//   - a symbolic link at path is followed, and the file it names is the one replaced,
//     but only a link of this user's own or of the named file's owner: one planted by
//     another user is refused as "Not a regular file" (as is its link to nothing);
//   - anything but a regular file (or nothing) at that place is refused, as is a file
//     that is read-only (FindFile) or that this user cannot read;
//   - the new text goes to a temporary file beside the real one, "<name>.tmp-<pid>-<n>",
//     created with the old file's permission bits (0666 less the umask for a new file),
//     so it is never more open than the file it replaces; it is flushed to the disk and
//     renamed over the old file, and the folder flushed too;
//   - temporary files of that name left by a process that no longer runs (one killed in
//     the middle of a save) are removed first.
// The folder must exist. True when saved; false otherwise, with the reason in words
// (the system's, "Permission denied", "No space left on device") in *reason if given,
// and the file at path then stands as it was.
bool SaveFileAtomically(const std::string& path, std::string_view content,
                        std::string* reason = nullptr);

} // namespace platform
