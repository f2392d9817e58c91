// The copy loop: whole chunks until a short (or empty) read ends the file, every count
// checked, into a copy beside the target that replaces it only when whole, so that a
// failure never leaves a part of a file, nor takes away the file installed before.
#include "install/copy.h"

#include "platform/system/files.h"

#include <cstdio>

namespace install {

namespace {

bool CopyChunks(platform::FileHandle source, platform::FileHandle target, char* buffer) {
    for (;;) {
        int read = platform::_lread(source, buffer, kCopyBufferSize);
        if (read == platform::kFileError) {
            return false;
        }
        if (platform::_lwrite(target, buffer, static_cast<unsigned>(read)) != read) {
            return false;
        }
        if (static_cast<unsigned>(read) < kCopyBufferSize) {
            return true;
        }
    }
}

} // namespace

bool CopyInstallFile(const char* source_directory, char drive, const char* name, char* buffer) {
    char source_path[512];
    char target_path[512];
    std::snprintf(source_path, sizeof source_path, "%s%s", source_directory, name);
    std::snprintf(target_path, sizeof target_path, "%c:\\QUORVANE\\%s", drive, name);

    platform::FileHandle source = platform::_lopen(source_path, platform::kOpenRead);
    if (source == platform::kFileError) {
        return false;
    }
    platform::FileReplacement target;
    if (!platform::BeginReplacement(target_path, target)) {
        platform::_lclose(source);
        return false;
    }
    // Installing from the QUORVANE folder itself: the file is in place already.
    if (platform::IsSameFile(source, target_path)) {
        platform::AbandonReplacement(target);
        platform::_lclose(source);
        return true;
    }
    int copied =
        CopyChunks(source, target.file, buffer) && platform::CopyRunPermission(source, target.file);
    platform::_lclose(source);
    if (!copied) {
        platform::AbandonReplacement(target);
        return false;
    }
    return platform::FinishReplacement(target);
}

} // namespace install
