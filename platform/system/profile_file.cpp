// Whole-file reads and the folders of new files, on the POSIX calls.
#include "platform/system/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

static bool Refuse(int fd, int error, const char* words, std::string* reason) {
    if (fd >= 0) {
        close(fd);
    }
    if (reason != nullptr) {
        *reason = words != nullptr ? words : std::strerror(error);
    }
    errno = error;
    return false;
}

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string* reason) {
    constexpr const char* kTooLarge = "Larger than 1 MiB";
    static_assert(kFileReadLimit == 1 << 20, "the reason names the limit");
    // Nothing but a regular file is opened (opening a device can act on it), and that not
    // blocking: a named pipe put in the file's place meanwhile must not stop the program.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return Refuse(-1, EINVAL, "Not a regular file", reason);
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Refuse(fd, errno, nullptr, reason);
    }
    if (fstat(fd, &info) != 0) {
        return Refuse(fd, errno, nullptr, reason);
    }
    if (!S_ISREG(info.st_mode)) {
        return Refuse(fd, EINVAL, "Not a regular file", reason);
    }
    // The size first, so a huge (or sparse) file costs nothing; the reads stop at the limit
    // too, for a file that grows meanwhile.
    if (static_cast<std::size_t>(info.st_size) > kFileReadLimit) {
        return Refuse(fd, EFBIG, kTooLarge, reason);
    }
    bytes.clear();
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > kFileReadLimit) {
                return Refuse(fd, EFBIG, kTooLarge, reason);
            }
            bytes.resize(std::min(bytes.size() * 2, kFileReadLimit + 1));
        }
        ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Refuse(fd, errno, nullptr, reason);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(done);
    return true;
}

unsigned RegularFileMode(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return static_cast<unsigned>(info.st_mode & 07777);
}

bool RemoveRegularFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        return false;
    }
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool MakeParentDirectories(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return true; // the current or the root directory
    }
    std::string directory = path.substr(0, slash);
    struct stat info {};
    if (stat(directory.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        return true;
    }
    if (!MakeParentDirectories(directory)) {
        return false;
    }
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace platform
