#include "shell/settings_values.h"

#include "core/number_text.h"

#include <cstdio>
#include <limits>
#include <string_view>

namespace shell {

// Whether text is "yes" with any of its letters in capitals.
static bool IsYes(const char* text) {
    const char yes[] = "yes";
    for (int i = 0; i < 3; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != yes[i]) {
            return false;
        }
    }
    return text[3] == '\0';
}

// The two readers differ in how much of the value they look at: the short one sees
// "yesterday" as "yes", the whole-word one sees all of it.
bool ReadShortYesNo(const platform::Profile& profile, const char* section, const char* key) {
    char value[4];
    platform::ProfileReadString(profile, section, key, "No", value, sizeof value);
    return IsYes(value);
}

bool ReadWordYesNo(const platform::Profile& profile, const char* section, const char* key) {
    char value[15];
    platform::ProfileReadString(profile, section, key, "No", value, sizeof value);
    return IsYes(value);
}

std::int16_t ReadFontSize(const platform::Profile& profile, const char* section, const char* key) {
    char value[4];
    platform::ProfileReadString(profile, section, key, "8", value, sizeof value);
    const char* c = value;
    while (*c == ' ' || *c == '\t') {
        ++c;
    }
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') {
        ++c;
    }
    int size = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        size = size * 10 + (*c - '0'); // at most three digits: no overflow
    }
    if (negative) {
        size = -size;
    }
    return static_cast<std::int16_t>(size >= 8 && size <= 24 ? size : 8);
}

double ReadMemory(const platform::Profile& profile, const char* section, const char* key) {
    char value[30];
    platform::ProfileReadString(profile, section, key, "0", value, sizeof value);
    // WriteMemory writes an infinite memory as "inf" or "-inf"; those two texts come back
    // as what they were, all others as decimal numbers.
    std::string_view text(value);
    if (text == "inf" || text == "-inf") {
        double inf = std::numeric_limits<double>::infinity();
        return text == "inf" ? inf : -inf;
    }
    return core::ParseDouble(value);
}

std::int16_t ReadPrecision(const platform::Profile& profile, const char* section, const char* key) {
    std::int16_t precision = platform::ProfileReadInt(profile, section, key, 8);
    return precision == 2 || (precision >= 8 && precision <= 15) ? precision : std::int16_t{8};
}

bool ProfileHasKey(const platform::Profile& profile, const char* section, const char* key) {
    char value[2];
    return platform::ProfileReadString(profile, section, key, "\x01", value, sizeof value) != 1 ||
           value[0] != '\x01';
}

void WriteYesNo(platform::Profile& profile, const char* section, const char* key, bool yes) {
    platform::ProfileWriteString(profile, section, key, yes ? "Yes" : "No");
}

void WriteSigned(platform::Profile& profile, const char* section, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    platform::ProfileWriteString(profile, section, key, text);
}

void WriteUnsigned(platform::Profile& profile, const char* section, const char* key,
                   std::uint16_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    platform::ProfileWriteString(profile, section, key, text);
}

void WriteMemory(platform::Profile& profile, const char* section, const char* key, double value) {
    char text[core::kMaxNumberText + 1];
    core::FormatDouble(text, "%#.15g", value);
    platform::ProfileWriteString(profile, section, key, text);
}

} // namespace shell
