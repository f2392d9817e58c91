// The per-user folder of the program's profiles, after the XDG base directory rules.
#include "platform/system/profile_path.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

// The folder comes from XDG_CONFIG_HOME, or else from the home directory, which is HOME or,
// failing that, the user's password entry. Only absolute paths are accepted at each step, and an
// empty string means that none was found. No folder is created here.
static std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, and the fixed size then serves.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return std::string();
}

std::string ProfilePath(const char* file_name) {
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) {
            return std::string();
        }
        base = home + "/.config";
    }
    // base is never empty here, so back() is valid.
    if (base.back() != '/') {
        base += '/';
    }
    return base + "quorvane/" + file_name;
}

} // namespace platform
