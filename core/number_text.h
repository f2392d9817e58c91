// Conversions between doubles and text that never depend on the process locale (a desktop
// in a comma-decimal language must still read and write "12.5"). Used for the display,
// captions, the clipboard, program strings and the settings file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Longest text FormatDouble writes for any of the program's formats ("%.2f" of 1e308).
inline constexpr std::size_t kMaxNumberText = 320;

// Writes value with a printf conversion for one double ("%#.8g", "%#.15e", "%.2f",
// "%#.15g", ...) in the "C" locale, with an exponent always widened to a sign and three
// digits (e+05 becomes e+005). Returns the length written; out must hold kMaxNumberText + 1.
std::size_t FormatDouble(char* out, const char* format, double value);
std::string FormatDoubleText(const char* format, double value);

// The number reader of the display, the clipboard and the settings file: leading white
// space skipped, then an optional sign, digits, a point, an exponent and nothing else
// ("inf", "nan" and "0x1A" are no numbers); reading stops at the first character that
// cannot continue the number, 0 when there is none. Independent of the process locale.
double ParseDouble(std::string_view text);

} // namespace core
