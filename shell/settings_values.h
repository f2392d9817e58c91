// How each kind of settings value is read from and written to the profile.
#pragma once

#include "platform/system/profile.h"

#include <cstdint>
#include <string>

namespace shell {

// At most 3 characters, A to Z made lower case: yes exactly when they read "yes"
// ("Yes", "YES" and "yesterday" mean yes; "y", "true" and a missing key mean no).
bool ReadShortYesNo(const platform::Profile& profile, const char* section, const char* key);
// At most 14 characters compared with "Yes" without regard to case: "yesterday" means no.
bool ReadWordYesNo(const platform::Profile& profile, const char* section, const char* key);
// The first 3 characters as an integer (blanks and tabs, a sign, digits); 8 unless 8 to 24.
std::int16_t ReadFontSize(const platform::Profile& profile, const char* section, const char* key);
// At most 29 characters, the longest leading decimal number (sign, digits, point,
// exponent; no words and no hexadecimal forms); 0 when there is none.
double ReadMemory(const platform::Profile& profile, const char* section, const char* key);
// The integer reader, then 2 and 8 to 15 stand and anything else gives 8.
std::int16_t ReadPrecision(const platform::Profile& profile, const char* section, const char* key);

// Whether the profile holds key, with any value.
bool ProfileHasKey(const platform::Profile& profile, const char* section, const char* key);

void WriteYesNo(platform::Profile& profile, const char* section, const char* key, bool yes);
void WriteSigned(platform::Profile& profile, const char* section, const char* key, int value);
void WriteUnsigned(platform::Profile& profile, const char* section, const char* key,
                   std::uint16_t value);
// "%#.15g" with a three-digit exponent, whatever the process locale.
void WriteMemory(platform::Profile& profile, const char* section, const char* key, double value);

} // namespace shell
