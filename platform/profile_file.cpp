// Whole-file reads and atomic replacement on the POSIX calls.
#include "platform/profile_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// For the error paths: close may change errno, and the caller should see the error of the call
// that failed.
static int CloseKeepingErrno(int fd) {
    int saved = errno;
    int result = close(fd);
    errno = saved;
    return result;
}

// Both results count only when the answer is 1: a read that fails midway leaves the part read so
// far in bytes and does not set mode.
int ReadRegularFile(const std::string& path, std::string& bytes, unsigned& mode) {
    // Not blocking: a named pipe in the file's place must not stop the program.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    struct stat info {};
    // Asking the open descriptor tests the very file that is read, even if the path is given to
    // another file meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        CloseKeepingErrno(fd);
        return 0;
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
            return 0;
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    close(fd);
    // The mask drops the file type and keeps the permission bits: 0100644 becomes 0644.
    mode = static_cast<unsigned>(info.st_mode & 07777);
    return 1;
}

// Links are followed. 0 stands for no regular file, and ReplaceFileAtomically takes it as no mode
// to set.
unsigned RegularFileMode(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return static_cast<unsigned>(info.st_mode & 07777);
}

// Answers 1 when the path is gone, even if it never existed. lstat does not follow a link, so the
// link is removed and its target stays.
int RemoveRegularFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? 1 : 0;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        return 0;
    }
    return unlink(path.c_str()) == 0 || errno == ENOENT ? 1 : 0;
}

int MakeParentDirectories(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return 1; // the current or the root directory
    }
    std::string directory = path.substr(0, slash);
    struct stat info {};
    if (stat(directory.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 1 : 0;
    }
    // Goes up until a directory exists and creates on the way back: for "a/b/c.ini" with only "a"
    // present, it finds "a", then makes "a/b".
    if (!MakeParentDirectories(directory)) {
        return 0;
    }
    // Another process may have made it since the test above; the stat below decides whether it is
    // a directory.
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        return 0;
    }
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

// write may take only a part, so each round goes on from done: if 4 of 10 bytes were taken, the
// next asks for 6.
static int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return 0;
        }
        done += static_cast<std::size_t>(n);
    }
    return 1;
}

// Opens a new file beside path under a name no other save uses at the same time.
static int CreateTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process number keeps programs apart and the counter the saves within one; O_EXCL
        // refuses a leftover file, and the next number is tried.
        temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

static void SyncDirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // The slash is kept, so that a file in the root directory gives "/" and not an empty name.
    std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the rename is made durable where the file system allows it
        close(fd);
    }
}

// The temporary file lies in the same directory because rename cannot cross file systems. Until
// the rename succeeds, the old file stays untouched.
int ReplaceFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    std::string temporary;
    int fd = CreateTemporary(path, temporary);
    if (fd < 0) {
        return 0;
    }
    // The bytes are synced before the rename, or a crash could leave the new name on incomplete
    // contents. The owner can always read and write: mode 0440 becomes 0640.
    bool written = WriteAll(fd, bytes) &&
                   (mode == 0 || fchmod(fd, static_cast<mode_t>(mode | S_IRUSR | S_IWUSR)) == 0) &&
                   fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts too.
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return 0;
    }
    SyncDirectoryOf(path);
    return 1;
}

} // namespace platform
