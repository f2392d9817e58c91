// Private profile files: the INI-style settings files of the program. A profile is read
// from its file once, read and changed in memory, and put back by one atomic save, so a
// save sequence that writes many keys costs one read and one write of the file.
//
// Section and key names are matched without regard to case. A save keeps every other
// section, key and comment of the file; an existing key is replaced where it stands, a new
// key goes to the end of its section and a new section to the end of the file. Lines are
// written "key=value" and sections "[name]".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct ProfileStore; // the parsed file; its parser stays out of this header
struct ProfileStoreRelease {
    void operator()(ProfileStore* store) const;
};

struct Profile {
    std::string path;
    // Why a file that is there could not be read; empty when it was read or is missing.
    // A save never replaces such a file: what it holds would be lost.
    std::string unread_reason;
    bool too_large = false; // larger than kFileReadLimit (profile_file.h), and so not read
    std::unique_ptr<ProfileStore, ProfileStoreRelease> store;
};

// Reads the file at path into profile. True when the file was read; false when it is
// missing, not a regular file, unreadable or too large, and the profile is then empty but usable
// (reads give their defaults, and a save writes a new file at path).
bool LoadProfile(Profile& profile, const std::string& path);
// The same from bytes already in memory; the profile has no file until path is set.
void LoadProfileText(Profile& profile, std::string_view bytes);

// The value's leading decimal number (an optional sign, then digits) as a 16-bit number
// taken as signed; default_value when the key is missing, 0 when the value holds no number.
std::int16_t ProfileReadInt(const Profile& profile, const char* section, const char* key,
                            int default_value);

// Copies the value, or default_text when the key is missing, into buffer: at most
// size - 1 characters and a terminating zero. Returns the number of characters copied.
// Blanks at either end of a value are not part of it.
std::size_t ProfileReadString(const Profile& profile, const char* section, const char* key,
                              const char* default_text, char* buffer, std::size_t size);

// Sets the value of key in section; an empty value stays as an empty value. A value ends at
// its first line break, so no value can add lines of its own to the file. Answers true.
bool ProfileWriteString(Profile& profile, const char* section, const char* key, const char* value);

// The file's text as a save writes it.
std::string ProfileText(const Profile& profile);

// Writes the profile to its path in one atomic save (SaveFileAtomically, file_save.h);
// missing directories are made first. True when saved; false when the file could not be
// written, with the reason in words in *reason if given, and the old file stays whole.
bool SaveProfile(const Profile& profile, std::string* reason = nullptr);

// Writes text to the file at path by the same rules as SaveProfile, for the program's
// other files (the kept tape, a saved tape, a program set): a file already there keeps its
// permission bits. True when saved; false when not, with the reason in *reason if given,
// and the old file stays whole.
bool SaveTextFile(const std::string& path, std::string_view text, std::string* reason = nullptr);

} // namespace platform
