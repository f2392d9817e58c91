/*
 * Prepares a printf format from the precision, then writes each value through that stored text.
 */
#include "core/value_caption.h"

#include <cstdio>

#include "core/number_text.h"

namespace core {

void BuildValueCaptionFormat(ValueCaptionFormat& format, int precision) {
    // Precision 12 gives "%#.12g", seven bytes with its terminator, within the eight of text.
    int figures = precision >= 8 && precision <= 15 ? precision : 8; // 8 for currency
    std::snprintf(format.text, sizeof format.text, "%%#.%dg", figures);
}

std::string FormatWithCaption(const ValueCaptionFormat& format, double value) {
    return FormatDoubleText(format.text, value);
}

} // namespace core
