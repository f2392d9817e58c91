// ValueCaptionFormat: "%#." with the precision (8 in currency mode) and "g". It writes the
// memory buttons' captions and the copied value, and tests pasted values while recording.
#pragma once

#include <string>

namespace core {

struct ValueCaptionFormat {
    char text[8] = "%#.8g";
};

// Rebuilt from the precision setting whenever the configuration is applied.
void BuildValueCaptionFormat(ValueCaptionFormat& format, int precision);
// 12.5 at precision 8 gives "12.500000"; exponents carry three digits.
std::string FormatWithCaption(const ValueCaptionFormat& format, double value);

} // namespace core
