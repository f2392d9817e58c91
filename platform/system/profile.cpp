// Private profiles over SimpleIni: a case-insensitive store that keeps the order of
// sections and keys and the comments before them.
#include "platform/system/profile.h"

#include "platform/system/file_save.h"
#include "platform/system/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#define SI_NO_CONVERSION  // bytes pass through as they are: no encoding is assumed
#define SI_IMPLEMENTATION // the templates are compiled here, not taken from the library
#include <SimpleIni.h>

namespace platform {

// A comment after the last entry of a file belongs to no entry, and the store would drop
// it. It is held as the comment of an extra section, named by a text that occurs nowhere
// in the file, whose header a save leaves out: new sections then follow the comment, as
// they follow the end of the file.
struct ProfileStore {
    // CSimpleIniA matches names without regard to case (CSimpleIniCaseA would match case);
    // bytes are kept as they are, and of duplicate keys the first is read.
    CSimpleIniA ini{false, true, false};
    std::string end_header; // "[name]" of that section; empty when there is none
};

static std::string UnusedSectionHeader(const std::string& text) {
    for (unsigned n = 0;; ++n) {
        const std::string name = "\x01\x7f" + std::to_string(n) + "\x7f\x01";
        if (text.find(name) == std::string::npos) {
            return "[" + name + "]";
        }
    }
}

void ProfileStoreRelease::operator()(ProfileStore* store) const {
    delete store;
}

static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the last line that is not blank is a comment.
static bool EndsWithComment(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = text.find_last_of("\r\n", end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        std::size_t first = start;
        while (first < end && IsBlank(text[first])) {
            ++first;
        }
        if (first < end) {
            return text[first] == ';' || text[first] == '#';
        }
        end = start == 0 ? 0 : start - 1;
    }
    return false;
}

// The file's lines as the store can take them: a NUL byte ends its line (a value ends
// there as a C string would, and the lines after it are still read), and a section header
// without its "]" names the section to the end of its line.
static std::string ReadableLines(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + 16);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of(std::string_view("\r\n\0", 3), start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        text += line;
        std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line[first] == '[' &&
            line.find(']', first) == std::string_view::npos) {
            text += ']';
        }
        if (end < bytes.size()) {
            text += bytes[end] == '\0' ? '\n' : bytes[end];
        }
        start = end + 1;
    }
    return text;
}

void LoadProfileText(Profile& profile, std::string_view bytes) {
    profile.store.reset(new ProfileStore);
    profile.store->ini.SetSpaces(false);
    // A UTF-8 signature is the store's to see, and no part of the first line.
    std::string_view signature = bytes.substr(0, bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    std::string text = std::string(signature) + ReadableLines(bytes.substr(signature.size()));
    if (EndsWithComment(text)) {
        profile.store->end_header = UnusedSectionHeader(text);
        text += "\n" + profile.store->end_header + "\n";
    }
    profile.store->ini.LoadData(text.data(), text.size());
}

bool LoadProfile(Profile& profile, const std::string& path) {
    std::string bytes;
    std::string reason;
    bool read = ReadRegularFile(path, bytes, &reason);
    // What is no regular file is the save's to refuse, with its own reason.
    int error = errno;
    bool unread = !read && error != ENOENT && FindFile(path) != FileFound::NotRegular;
    profile.unread_reason = unread ? reason : "";
    profile.too_large = !read && error == EFBIG;
    LoadProfileText(profile, read ? bytes : std::string_view());
    profile.path = path;
    return read;
}

static const char* FindValue(const Profile& profile, const char* section, const char* key) {
    if (!profile.store) {
        return nullptr;
    }
    return profile.store->ini.GetValue(section, key, nullptr);
}

std::int16_t ProfileReadInt(const Profile& profile, const char* section, const char* key,
                            int default_value) {
    const char* value = FindValue(profile, section, key);
    if (value == nullptr) {
        return static_cast<std::int16_t>(default_value);
    }
    bool negative = *value == '-';
    if (*value == '-' || *value == '+') {
        ++value;
    }
    // Digits accumulate in 16 bits, so a number too large wraps as it always has.
    std::uint16_t number = 0;
    for (; *value >= '0' && *value <= '9'; ++value) {
        number = static_cast<std::uint16_t>(number * 10u + static_cast<unsigned>(*value - '0'));
    }
    if (negative) {
        number = static_cast<std::uint16_t>(0u - number);
    }
    return static_cast<std::int16_t>(number);
}

std::size_t ProfileReadString(const Profile& profile, const char* section, const char* key,
                              const char* default_text, char* buffer, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char* value = FindValue(profile, section, key);
    if (value == nullptr) {
        value = default_text != nullptr ? default_text : "";
    }
    std::size_t length = strnlen(value, size - 1);
    std::memcpy(buffer, value, length);
    buffer[length] = '\0';
    return length;
}

bool ProfileWriteString(Profile& profile, const char* section, const char* key, const char* value) {
    if (!profile.store) {
        LoadProfileText(profile, std::string_view());
    }
    std::string line(value != nullptr ? value : "");
    line.erase(std::min(line.find_first_of("\r\n"), line.size()));
    profile.store->ini.SetValue(section, key, line.c_str(), nullptr, true);
    return true;
}

std::string ProfileText(const Profile& profile) {
    std::string text;
    if (!profile.store) {
        return text;
    }
    const CSimpleIniA& ini = profile.store->ini;
    ini.Save(text, ini.IsUnicode());
    // A nameless section without keys leaves blank lines at the top; a comment after them
    // would pass from the first section to the file at the next save.
    std::size_t top = ini.IsUnicode() ? 3 : 0;
    std::size_t first = text.find_first_not_of('\n', top);
    text.erase(top, (first == std::string::npos ? text.size() : first) - top);
    const std::string& header = profile.store->end_header;
    if (header.empty()) {
        return text;
    }
    // The header line goes with the blank lines a section after it would have: that
    // section then takes the closing comment as its own, as the next load will read it.
    std::string line = header + "\n";
    std::size_t at = std::string::npos;
    if (text.compare(0, line.size(), line) == 0) {
        at = 0;
    } else if ((at = text.find("\n" + line)) != std::string::npos) {
        ++at;
    }
    if (at != std::string::npos) {
        std::size_t end = at + line.size();
        for (int blank = 0; blank < 2 && end < text.size() && text[end] == '\n'; ++blank) {
            ++end;
        }
        text.erase(at, end - at);
    }
    return text;
}

bool SaveProfile(const Profile& profile, std::string* reason) {
    if (!profile.unread_reason.empty()) {
        if (reason != nullptr) {
            *reason = profile.unread_reason;
        }
        return false;
    }
    if (!profile.path.empty() && !MakeParentDirectories(profile.path)) {
        if (reason != nullptr) {
            *reason = std::strerror(errno);
        }
        return false;
    }
    return SaveFileAtomically(profile.path, ProfileText(profile), reason);
}

bool SaveTextFile(const std::string& path, std::string_view text, std::string* reason) {
    if (path.empty() || !MakeParentDirectories(path)) {
        if (reason != nullptr) {
            *reason = std::strerror(errno);
        }
        return false;
    }
    return SaveFileAtomically(path, text, reason);
}

} // namespace platform
