// File services on the POSIX calls.
#include "platform/system/files.h"

#include "platform/system/drives.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Each name is turned into a real path here before the file itself is opened, made or removed, and
// a name that cannot be resolved fails the call at once. Opening and creating give plain
// descriptors, which the reads, writes and closing take as they are; nothing is kept between
// calls. GetModuleFileName goes the other way and gives a real path its drive form where there is
// one.
bool ResolveFileName(const char* name, std::string& real) {
    if (name == nullptr) {
        return false;
    }
    if (name[0] == '/') {
        real = name;
        return true;
    }
    return DrivePathToReal(name, real);
}

FileHandle _lopen(const char* name, int mode) {
    std::string real;
    if (!ResolveFileName(name, real)) {
        return kFileError;
    }
    int flags = 0;
    switch (mode) {
    case kOpenRead:
        flags = O_RDONLY;
        break;
    case kOpenWrite:
        flags = O_WRONLY;
        break;
    case kOpenReadWrite:
        flags = O_RDWR;
        break;
    default:
        return kFileError;
    }
    // O_CLOEXEC keeps the descriptor from passing to a program started later by exec.
    int fd = open(real.c_str(), flags | O_CLOEXEC);
    return fd >= 0 ? fd : kFileError;
}

FileHandle _lcreat(const char* name, int attributes) {
    std::string real;
    if (!ResolveFileName(name, real)) {
        return kFileError;
    }
    // The umask still narrows these bits, and a file that already exists keeps its own. Read-only
    // binds later opens: the descriptor returned here can write even when the mode is 0444.
    mode_t mode = (attributes & kFileReadOnly) ? 0444 : 0666;
    int fd = open(real.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    return fd >= 0 ? fd : kFileError;
}

int _lread(FileHandle file, void* buffer, unsigned count) {
    char* out = static_cast<char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = read(file, out + done, count - done);
        // A signal that arrived before any byte was moved is no failure, so the same read is made
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return kFileError; // a failed read is never taken for the end of the file
        }
        if (n == 0) {
            break;
        }
        done += static_cast<unsigned>(n);
    }
    return static_cast<int>(done);
}

int _lwrite(FileHandle file, const void* buffer, unsigned count) {
    const char* in = static_cast<const char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = write(file, in + done, count - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // An error after some progress reports the progress: with 4096 bytes asked and 1000
            // written before the disk fills, the answer is 1000. Only an error before the first
            // byte gives kFileError.
            return done > 0 || n == 0 ? static_cast<int>(done) : kFileError;
        }
        done += static_cast<unsigned>(n);
    }
    return static_cast<int>(done);
}

int _lclose(FileHandle file) {
    return close(file) == 0 ? 0 : kFileError;
}

bool MakeDirectory(const char* name) {
    std::string real;
    return ResolveFileName(name, real) && mkdir(real.c_str(), 0777) == 0;
}

bool RemoveFile(const char* name) {
    std::string real;
    return ResolveFileName(name, real) && unlink(real.c_str()) == 0;
}

// Device and inode together identify a file, so two different names, or a name that is a link,
// still match.
bool IsSameFile(FileHandle file, const char* name) {
    std::string real;
    struct stat open_info {};
    struct stat named_info {};
    return ResolveFileName(name, real) && fstat(file, &open_info) == 0 &&
           stat(real.c_str(), &named_info) == 0 && open_info.st_dev == named_info.st_dev &&
           open_info.st_ino == named_info.st_ino;
}

bool CopyRunPermission(FileHandle source, FileHandle target) {
    struct stat from {};
    struct stat to {};
    if (fstat(source, &from) != 0 || fstat(target, &to) != 0) {
        return false;
    }
    if ((from.st_mode & 0111) == 0) {
        return true;
    }
    // Shifting the read bits right by two puts them on the run bits of the same class: 0640 gives
    // 0110, and so 0750. Whoever cannot read target gains nothing.
    mode_t mode = (to.st_mode & 07777) | ((to.st_mode & 0444) >> 2);
    return fchmod(target, mode) == 0;
}

int GetModuleFileName(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    char real[PATH_MAX];
    // readlink writes no terminating zero, so one byte is held back for it.
    ssize_t n = readlink("/proc/self/exe", real, sizeof real - 1);
    if (n <= 0) {
        buffer[0] = '\0';
        return 0;
    }
    real[n] = '\0';
    std::string name;
    if (!RealPathToDrivePath(real, name)) {
        name = real;
    }
    // A longer name is cut to leave room for the zero; with size 1 the result is an empty string
    // and length 0.
    std::size_t length = name.size() < static_cast<std::size_t>(size - 1)
                             ? name.size()
                             : static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

} // namespace platform
