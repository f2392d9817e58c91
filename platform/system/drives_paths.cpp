// Translation between drive paths ("X:\A\B") and the real paths under the drives'
// directories. A drive path never leaves its drive's directory: it has no "." or ".."
// components and no separators other than the ones between its components.
#include "platform/system/drives.h"

#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Converts paths in both directions by splitting them into components, checking each one and
// joining them again under the other root. DrivePathToReal starts from the letter's directory,
// while RealPathToDrivePath first asks DriveHolding which drive fits and what remains of the path.
// Both read the shared drive table through Drives(), which loads it on first use, and both leave
// the output string alone unless the whole path converts.
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsNameCharacter(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    // The unsigned value lets bytes from 0x80 up pass, so UTF-8 names are accepted. The range test
    // also has to come before strchr, which would find a zero byte at the end of its list.
    return u >= 0x20 && u != 0x7F && std::strchr("<>:\"|?*\\/", c) == nullptr;
}

bool IsNameComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

void AppendComponent(std::string& path, std::string_view name, char separator) {
    // Roots such as "/" and "C:\" end in the separator already and must not get a second one.
    if (path.empty() || path.back() != separator) {
        path += separator;
    }
    path += name;
}

// The drive whose directory holds the real path, deepest first; -1 when none does.
// rest is what follows the directory, without its leading "/".
int DriveHolding(const char* real, std::string_view& rest) {
    std::string_view path = real;
    int best = -1;
    std::size_t best_length = 0;
    for (int n = 0; n < kDriveLetters; ++n) {
        const DriveEntry& entry = Drives().drives[n];
        if (entry.type == kDriveNoRoot) {
            continue;
        }
        std::string_view directory = entry.directory;
        // Length 0 for "/" lets the boundary test below find the path's own leading "/".
        std::size_t length = directory == "/" ? 0 : directory.size();
        // The match must end at a component boundary: "/data" holds "/data/x" but not "/database".
        int holds = path.substr(0, length) == directory.substr(0, length) &&
                    (path.size() == length || path[length] == '/');
        // With equal directories the strict comparison keeps the lowest letter.
        if (holds && (best < 0 || length > best_length)) {
            best = n;
            best_length = length;
        }
    }
    if (best >= 0) {
        rest = path.substr(best_length);
        while (!rest.empty() && rest[0] == '/') {
            rest.remove_prefix(1);
        }
    }
    return best;
}

} // namespace

bool DrivePathToReal(const char* drive_path, std::string& real) {
    std::string_view path = drive_path != nullptr ? drive_path : "";
    if (path.size() < 3 || path[1] != ':' || !IsSeparator(path[2])) {
        return false;
    }
    char letter = path[0];
    int drive = letter >= 'a' && letter <= 'z' ? letter - 'a' : letter - 'A';
    if (drive < 0 || drive >= kDriveLetters || GetDriveType(drive) == kDriveNoRoot) {
        return false;
    }
    std::string out = Drives().drives[drive].directory;
    std::string_view rest = path.substr(3);
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        std::string_view name = rest.substr(0, end);
        // Here rest is never empty, so size() - 1 cannot wrap. For "A\" end is 1 and the loop
        // stops after "A"; for "A\\B" the next name is empty and the path is refused.
        int last = end >= rest.size() - 1; // a trailing separator names the folder itself
        if (!IsNameComponent(name)) {
            return false;
        }
        AppendComponent(out, name, '/');
        rest = last ? std::string_view{} : rest.substr(end + 1);
    }
    real = out;
    return true;
}

bool RealPathToDrivePath(const char* real, std::string& drive_path) {
    if (real == nullptr || real[0] != '/') {
        return false;
    }
    std::string_view rest;
    int drive = DriveHolding(real, rest);
    if (drive < 0) {
        return false;
    }
    std::string out = std::string(1, static_cast<char>('A' + drive)) + ":\\";
    while (!rest.empty()) {
        std::size_t end = rest.find('/');
        std::string_view name = rest.substr(0, end);
        if (!IsNameComponent(name)) {
            return false;
        }
        AppendComponent(out, name, '\\');
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    drive_path = out;
    return true;
}

} // namespace platform
