// The copy loop: whole chunks until a short (or empty) read ends the file, every count
// checked, so that a failure is never left looking like an installed file.
#include "install/copy.h"

#include "platform/files.h"

#include <cstdio>

namespace install {

namespace {

int CopyChunks(platform::FileHandle source, platform::FileHandle target, char* buffer) {
    for (;;) {
        int read = platform::_lread(source, buffer, kCopyBufferSize);
        if (read == platform::kFileError) {
            return 0;
        }
        if (platform::_lwrite(target, buffer, static_cast<unsigned>(read)) != read) {
            return 0;
        }
        if (static_cast<unsigned>(read) < kCopyBufferSize) {
            return 1;
        }
    }
}

} // namespace

int CopyInstallFile(const char* source_directory, char drive, const char* name, char* buffer) {
    char source_path[512];
    char target_path[512];
    std::snprintf(source_path, sizeof source_path, "%s%s", source_directory, name);
    std::snprintf(target_path, sizeof target_path, "%c:\\QUORVANE\\%s", drive, name);

    platform::FileHandle source = platform::_lopen(source_path, platform::kOpenRead);
    if (source == platform::kFileError) {
        return 0;
    }
    // Installing from the QUORVANE folder itself: the file is in place already, and
    // creating the target would empty the source.
    if (platform::IsSameFile(source, target_path)) {
        platform::_lclose(source);
        return 1;
    }
    platform::FileHandle target = platform::_lcreat(target_path, platform::kFileNormal);
    if (target == platform::kFileError) {
        platform::_lclose(source);
        return 0;
    }
    int copied = CopyChunks(source, target, buffer) && platform::CopyRunPermission(source, target);
    platform::_lclose(source);
    copied = platform::_lclose(target) == 0 && copied;
    if (!copied) {
        platform::RemoveFile(target_path);
    }
    return copied;
}

} // namespace install
