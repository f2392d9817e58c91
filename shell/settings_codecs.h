// The codecs of the settings table: how each kind of value is read from the profile into
// its field (what is missing or cannot be read gives the kind's default), and written
// from it.
#pragma once

#include "platform/system/profile.h"
#include "programs/program_key.h"
#include "shell/settings_values.h"
#include "shell/shell_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace shell::codecs {

using platform::Profile;

// A value read and written by a pair of the functions of settings_values.h.
template <auto read, auto write> struct Pair {
    template <typename Value>
    static void Read(const Profile& p, const char* s, const char* k, WindowPosition, Value& value) {
        value = read(p, s, k);
    }
    template <typename Value>
    static void Write(Profile& p, const char* s, const char* k, Value value) {
        write(p, s, k, value);
    }
};

using ShortYesNo = Pair<ReadShortYesNo, WriteYesNo>; // "yesterday" is yes
using WordYesNo = Pair<ReadWordYesNo, WriteYesNo>;   // "yesterday" is no
using Memory = Pair<ReadMemory, WriteMemory>;
using FontSize = Pair<ReadFontSize, WriteSigned>;
using Precision = Pair<ReadPrecision, WriteUnsigned>; // 2 or 8 to 15, written unsigned

// A signed number, default_value when missing.
template <int default_value> struct Integer {
    static void Read(const Profile& p, const char* s, const char* k, WindowPosition,
                     std::int16_t& value) {
        value = platform::ProfileReadInt(p, s, k, default_value);
    }
    static void Write(Profile& p, const char* s, const char* k, std::int16_t value) {
        WriteSigned(p, s, k, value);
    }
};

// A coordinate of the window's position: centred on the desktop when missing.
template <std::int16_t WindowPosition::*axis> struct Centred : Integer<0> {
    static void Read(const Profile& p, const char* s, const char* k, WindowPosition centred,
                     std::int16_t& value) {
        value = platform::ProfileReadInt(p, s, k, centred.*axis);
    }
};

// At most 30 characters come from the file; an empty name is the default face.
struct FaceName {
    static void Read(const Profile& p, const char* s, const char* k, WindowPosition,
                     char (&value)[kFontNameSize]) {
        if (platform::ProfileReadString(p, s, k, "", value, 31) == 0) {
            std::strcpy(value, "MS Sans Serif");
        }
    }
    static void Write(Profile& p, const char* s, const char* k, const char* value) {
        platform::ProfileWriteString(p, s, k, value);
    }
};

// A function key's name or program, cut by set at 15 or 128 characters, never inside one.
template <std::size_t (*set)(programs::ProgramKey&, const char*), auto text> struct KeyText {
    static void Read(const Profile& p, const char* s, const char* k, WindowPosition,
                     programs::ProgramKey& key) {
        char value[programs::kProgramBytes + 1];
        platform::ProfileReadString(p, s, k, "", value, sizeof value);
        set(key, value);
    }
    static void Write(Profile& p, const char* s, const char* k, const programs::ProgramKey& key) {
        platform::ProfileWriteString(p, s, k, key.*text);
    }
};

using KeyName = KeyText<programs::SetKeyName, &programs::ProgramKey::name>;
using KeyProgram = KeyText<programs::SetKeyProgram, &programs::ProgramKey::program>;

} // namespace shell::codecs
