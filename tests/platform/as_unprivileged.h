// Runs a piece of a test as a user without privileges, so that permission bits mean what
// they mean to an ordinary user: when the suite runs as root, the piece runs in a child
// process that has become nobody (the folders it needs are given to nobody first);
// otherwise it runs as the user the suite runs as.
#pragma once

#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform_test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// Gives the folder (not what is in it) to nobody when the suite runs as root.
inline void GiveToUnprivileged(const std::string& path) {
    if (geteuid() == 0) {
        [[maybe_unused]] int ignored = lchown(path.c_str(), kNobody, kNogroup);
    }
}

// The piece's answer (0 to 255); 255 when it could not be run or it crashed.
inline int AsUnprivileged(const std::function<int()>& piece) {
    if (geteuid() != 0) {
        return piece();
    }
    pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) {
            _exit(255);
        }
        _exit(piece() & 0xff);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 255;
    }
    return WEXITSTATUS(status);
}

} // namespace platform_test
