// Whole-file saves on the POSIX calls, every step relative to the real file's folder.
#include "platform/system/file_save.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kMostLinks = 40; // as the kernel's own limit on links in one path
constexpr const char* kNotRegularText = "Not a regular file";

bool Fail(std::string* reason, const char* text) {
    if (reason != nullptr) {
        *reason = text;
    }
    return false;
}

bool FailWithErrno(std::string* reason) {
    return Fail(reason, std::strerror(errno));
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

enum class Followed {
    Yes,       // real names the file a save replaces (or creates)
    Untrusted, // a link on the way belongs to someone else than this user and the file's owner
    Failed,    // the links go round or cannot be read; errno says why
};

// A link is followed only when it belongs to this user or to the owner of the file it
// names: another user who may write the folder could otherwise plant a link that makes
// this user (root, say) replace a file the planter may not write. A link to nothing is
// followed only when it is this user's own.
bool LinkTrusted(const struct stat& link, const std::string& path) {
    if (link.st_uid == geteuid()) {
        return true;
    }
    struct stat named {};
    return stat(path.c_str(), &named) == 0 && named.st_uid == link.st_uid;
}

// The path with every symbolic link at its end followed; a link to nothing gives the
// path it names.
Followed FollowLinks(const std::string& path, std::string& real) {
    real = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info {};
        if (lstat(real.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return Followed::Yes; // what is not there is created; other errors show at the save
        }
        if (!LinkTrusted(info, real)) {
            return Followed::Untrusted;
        }
        char target[PATH_MAX];
        ssize_t length = readlink(real.c_str(), target, sizeof target - 1);
        if (length < 0) {
            return Followed::Failed;
        }
        target[length] = '\0';
        real = target[0] == '/' ? std::string(target) : FolderOf(real) + "/" + target;
    }
    errno = ELOOP;
    return Followed::Failed;
}

bool NoWriteBit(const struct stat& info) {
    return (info.st_mode & 0222) == 0;
}

// Whether name is "<base>.tmp-<pid>-<n>" of a process that no longer runs.
bool IsStaleTemporary(const char* name, const std::string& base) {
    std::string prefix = base + ".tmp-";
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) {
        return false;
    }
    const char* digits = name + prefix.size();
    char* end = nullptr;
    errno = 0;
    long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || errno != 0 || pid <= 0 || pid > INT_MAX) {
        return false;
    }
    const char* counter = end + 1;
    std::strtoul(counter, &end, 10);
    if (end == counter || *end != '\0' || *counter == '-' || *counter == '+') {
        return false;
    }
    return pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files of base that killed saves left in the folder: only regular
// files of this user, never through a link.
void RemoveStaleTemporaries(int folder, const std::string& base) {
    int listing = dup(folder);
    if (listing < 0) {
        return;
    }
    DIR* entries = fdopendir(listing);
    if (entries == nullptr) {
        close(listing);
        return;
    }
    rewinddir(entries);
    while (const dirent* entry = readdir(entries)) {
        struct stat info {};
        if (IsStaleTemporary(entry->d_name, base) &&
            fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == geteuid()) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(entries);
}

// Opens a new file in the folder under a name no other save uses at the same time.
int CreateTemporary(int folder, const std::string& base, mode_t mode, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = base + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the temporary file and renames it over base; the folder is open as folder.
bool ReplaceIn(int folder, const std::string& base, std::string_view content, mode_t mode,
               bool keep_mode, std::string* reason) {
    RemoveStaleTemporaries(folder, base);
    std::string temporary;
    int fd = CreateTemporary(folder, base, mode, temporary);
    if (fd < 0) {
        return FailWithErrno(reason);
    }
    // The umask may have narrowed the old file's bits: they are given back before any
    // byte is written.
    bool written = (!keep_mode || fchmod(fd, mode) == 0) && WriteAll(fd, content) && fsync(fd) == 0;
    int saved = errno;
    if (close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (written && renameat(folder, temporary.c_str(), folder, base.c_str()) != 0) {
        written = false;
        saved = errno;
    }
    if (!written) {
        unlinkat(folder, temporary.c_str(), 0);
        errno = saved;
        return FailWithErrno(reason);
    }
    fsync(folder); // the rename is made durable where the file system allows it
    return true;
}

} // namespace

FileFound FindFile(const std::string& path) {
    std::string real;
    if (FollowLinks(path, real) == Followed::Untrusted) {
        return FileFound::NotRegular;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? FileFound::Missing : FileFound::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        return FileFound::NotRegular;
    }
    if (access(path.c_str(), R_OK) != 0) {
        return FileFound::Unreadable;
    }
    if (access(path.c_str(), W_OK) != 0 || NoWriteBit(info)) {
        return FileFound::ReadOnly;
    }
    return FileFound::Writable;
}

bool SaveFileAtomically(const std::string& path, std::string_view content, std::string* reason) {
    std::string real;
    if (path.empty()) {
        errno = ENOENT;
        return FailWithErrno(reason);
    }
    switch (FollowLinks(path, real)) {
    case Followed::Yes:
        break;
    case Followed::Untrusted:
        return Fail(reason, kNotRegularText);
    case Followed::Failed:
        return FailWithErrno(reason);
    }
    const std::string base = NameOf(real);
    int folder = open(FolderOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return FailWithErrno(reason);
    }
    struct stat info {};
    mode_t mode = 0666; // a new file: the umask decides, as for any file the user makes
    bool exists = fstatat(folder, base.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    bool result = false;
    if (!exists && errno != ENOENT) {
        result = FailWithErrno(reason);
    } else if (exists && S_ISDIR(info.st_mode)) {
        result = Fail(reason, std::strerror(EISDIR));
    } else if (exists && !S_ISREG(info.st_mode)) {
        result = Fail(reason, kNotRegularText);
    } else if (exists &&
               (faccessat(folder, base.c_str(), R_OK | W_OK, 0) != 0 || NoWriteBit(info))) {
        result = Fail(reason, std::strerror(EACCES));
    } else {
        if (exists) {
            mode = info.st_mode & 0777;
        }
        result = ReplaceIn(folder, base, content, mode, exists, reason);
    }
    close(folder);
    return result;
}

} // namespace platform
