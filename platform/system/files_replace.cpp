// Replacing a file by renaming a whole copy over it, every step relative to a folder
// opened without following links: a link planted in a folder others can write to sends
// nothing elsewhere.
#include "platform/system/files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A replacement runs from BeginReplacement, through the caller's writes to the open copy, to
// either FinishReplacement or AbandonReplacement. The FileReplacement carries the state between
// them: the folder descriptor, the copy's descriptor and both names. A descriptor is reset once it
// is closed, so abandoning after either end does nothing more. The split here relies on the caller
// having checked that real holds a slash; "/a" gives folder "/" and name "a".
void SplitName(const std::string& real, std::string& folder, std::string& name) {
    std::size_t slash = real.find_last_of('/');
    folder = slash == 0 ? "/" : real.substr(0, slash);
    name = real.substr(slash + 1);
}

int CreateBeside(FileReplacement& replacement) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates running processes and the atomic counter separates calls within
        // one, as in "A.EXE.new-712-0". A leftover file may still hold the name, hence the further
        // attempts.
        replacement.temporary =
            replacement.name + ".new-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = openat(replacement.folder, replacement.temporary.c_str(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; other errors, such as a full disk, would just
        // repeat.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

bool BeginReplacement(const char* name, FileReplacement& replacement) {
    std::string real;
    if (!ResolveFileName(name, real) || real.find('/') == std::string::npos) {
        return false;
    }
    std::string folder;
    SplitName(real, folder, replacement.name);
    if (replacement.name.empty()) {
        return false;
    }
    replacement.folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (replacement.folder < 0) {
        return false;
    }
    struct stat info {};
    bool exists =
        fstatat(replacement.folder, replacement.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    // The order matters: errno is still that of fstatat when tested, and the copy is created only
    // after the old file has passed.
    if ((exists && !S_ISREG(info.st_mode)) || (!exists && errno != ENOENT) ||
        (replacement.file = CreateBeside(replacement)) < 0) {
        close(replacement.folder);
        replacement.folder = -1;
        replacement.file = kFileError;
        return false;
    }
    return true;
}

bool FinishReplacement(FileReplacement& replacement) {
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool whole = fsync(replacement.file) == 0;
    // close stands first so that it runs even when fsync failed.
    whole = close(replacement.file) == 0 && whole;
    replacement.file = kFileError;
    if (!whole || renameat(replacement.folder, replacement.temporary.c_str(), replacement.folder,
                           replacement.name.c_str()) != 0) {
        AbandonReplacement(replacement);
        return false;
    }
    // This makes the rename itself lasting. Its result is not used, since the new file is already
    // in place.
    fsync(replacement.folder);
    close(replacement.folder);
    replacement.folder = -1;
    return true;
}

void AbandonReplacement(FileReplacement& replacement) {
    if (replacement.file != kFileError) {
        close(replacement.file);
        replacement.file = kFileError;
    }
    if (replacement.folder >= 0) {
        unlinkat(replacement.folder, replacement.temporary.c_str(), 0);
        close(replacement.folder);
        replacement.folder = -1;
    }
}

} // namespace platform
