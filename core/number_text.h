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

// atof's rules in the "C" locale: leading white space skipped, the longest prefix that
// reads as a number, 0 when there is none.
double ParseDouble(std::string_view text);

} // namespace core
