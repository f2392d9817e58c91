// Whole-file reads and the folders of new files, on the POSIX calls.
#include "platform/system/profile_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

static int CloseKeepingErrno(int fd) {
    int saved = errno;
    int result = close(fd);
    errno = saved;
    return result;
}

bool ReadRegularFile(const std::string& path, std::string& bytes) {
    // Not blocking: a named pipe in the file's place must not stop the program.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        CloseKeepingErrno(fd);
        errno = EINVAL;
        return false;
    }
    bytes.clear();
    char chunk[65536];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            CloseKeepingErrno(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    close(fd);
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
