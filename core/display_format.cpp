/*
 * Writes doubles and the number being typed as right-aligned display text, and reads such text
 * back into a double. SetPrecision chooses the printf formats and the field width that the other
 * functions read from DisplayFormat, so it has to run before text is laid out for a new mode.
 * FormatValue then picks the cents layout or the significant-figures layout, and the cents layout
 * falls back on the other when a value does not suit it. The evaluation stack is passed along
 * because a value that is not finite empties it in the significant-figures layout.
 * ParseDisplayText undoes the layout, exponent column included.
 */
#include "core/display_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/eval_stack.h"
#include "core/number_text.h"

namespace core {
namespace {

constexpr int kCurrencyPointColumn = 11;
constexpr int kCurrencyMaxText = 8;

// The # flag makes printf keep the point and the trailing zeros, and FormatSignificant measures
// the text by them before it strips the zeros. For 15 figures the longest result is "%#.15g",
// which fits the 8-byte fields with its terminator.
void BuildFormats(DisplayFormat& format, int figures) {
    std::snprintf(format.ValueFormat, sizeof format.ValueFormat, "%%#.%dg", figures);
    std::snprintf(format.ExponentFormat, sizeof format.ExponentFormat, "%%#.%de", figures);
}

// Appends text to out, as much as fits.
void Append(DisplayText& out, const char* text, std::size_t length) {
    std::size_t room = sizeof out.text - 1 - out.length;
    if (length > room) {
        length = room;
    }
    std::memcpy(out.text + out.length, text, length);
    out.length = static_cast<std::uint16_t>(out.length + length);
    out.text[out.length] = '\0';
}

// A count of zero or less adds nothing, so a number wider than its field simply starts at the left
// edge.
void AppendBlanks(DisplayText& out, int count) {
    static const char kBlanks[] = "                                ";
    if (count > 0) {
        Append(out, kBlanks, static_cast<std::size_t>(count));
    }
}

int SignificantFigures(const DisplayFormat& format) {
    return format.PrecisionMode == kCurrencyPrecision ? 8 : format.PrecisionMode;
}

// Formats with ValueFormat, changes to ExponentFormat if too many digits follow the point, strips
// trailing zeros and pads on the left. At 8 figures the width is 13: 5 becomes "5." after 11
// blanks, and 2.5 becomes "2.5" after 9, because a number with decimals gets one column less.
DisplayText FormatSignificant(const DisplayFormat& format, EvalStack& stack, double value) {
    DisplayText out;
    out.text[0] = '\0';
    int width = format.DisplayWidth;
    if (!std::isfinite(value)) {
        Clear(stack);
        // For n figures this gives n - 1 blanks and 6 characters, which is n + 5, the width
        // SetPrecision sets.
        AppendBlanks(out, format.PrecisionMode - 1);
        Append(out, "ERROR.", 6);
        return out;
    }
    char t[kMaxNumberText + 1];
    std::size_t length = FormatDouble(t, format.ValueFormat, value);
    const char* e = static_cast<const char*>(std::memchr(t, 'e', length));
    if (e == nullptr) {
        const char* point = static_cast<const char*>(std::memchr(t, '.', length));
        // Counts the point and the characters after it. With 8 figures, "12.345678" gives 9 - 2 =
        // 7 and stays, while 8 or more digits after the point change the text to the exponent
        // form.
        std::size_t k = point != nullptr ? length - static_cast<std::size_t>(point - t) : 0;
        if (k > static_cast<std::size_t>(SignificantFigures(format))) {
            length = FormatDouble(t, format.ExponentFormat, value);
            e = static_cast<const char*>(std::memchr(t, 'e', length));
        }
    }
    std::size_t mantissa = e != nullptr ? static_cast<std::size_t>(e - t) : length;
    char m[kMaxNumberText + 2];
    std::memcpy(m, t, mantissa);
    if (std::memchr(m, '.', mantissa) != nullptr) {
        // The point found above stops this loop, so the zeros of a whole number such as "100." are
        // kept.
        while (m[mantissa - 1] == '0') {
            --mantissa;
        }
        if (m[mantissa - 1] != '.') {
            --width;
        }
    } else {
        m[mantissa++] = '.';
    }
    AppendBlanks(out, width - static_cast<int>(mantissa));
    Append(out, m, mantissa);
    if (e != nullptr) {
        // "e", a sign and three digits: "+" is dropped and its leading zeros become blanks.
        char field[4] = {e[1], e[2], e[3], e[4]};
        Append(out, " ", 1);
        if (field[0] == '+') {
            // Stops before the last digit, so an exponent of zero still shows "0". "+010" becomes
            // " 10"; a negative exponent keeps its sign and zeros, as in "-007".
            for (int i = 1; i < 3 && field[i] == '0'; ++i) {
                field[i] = ' ';
            }
            Append(out, field + 1, 3);
        } else {
            Append(out, field, 4);
        }
    }
    return out;
}

// Puts the point at index 11 whatever the size of the number: "1234.50" has its point at 4 and
// gets 7 blanks. "99999.99" just fits the 8 characters allowed; 100000.00 has 9 and is shown with
// significant figures instead.
DisplayText FormatCurrency(const DisplayFormat& format, EvalStack& stack, double value) {
    char c[kMaxNumberText + 1];
    std::size_t length = FormatDouble(c, "%.2f", value);
    // Nonzero amounts smaller than a cent go to the other layout, where their digits stay visible.
    // NaN needs its own test because it fails every comparison.
    bool shown_as_cents = value == 0.0 || std::isnan(value) || value >= 0.01 || value <= -0.01;
    if (!shown_as_cents || length > static_cast<std::size_t>(kCurrencyMaxText)) {
        return FormatSignificant(format, stack, value);
    }
    const char* point = static_cast<const char*>(std::memchr(c, '.', length));
    int index = point != nullptr ? static_cast<int>(point - c) : static_cast<int>(length);
    DisplayText out;
    out.text[0] = '\0';
    AppendBlanks(out, kCurrencyPointColumn - index);
    Append(out, c, length);
    return out;
}

// The texts currency mode writes for values that are not finite ("%.2f" of them): the
// display's own, so picking one from the tape gives that value back. Text from outside
// (the clipboard, the settings file) goes through ParseDouble, which takes none of them.
bool ReadNotFinite(std::string_view mantissa, double& value) {
    bool negative = !mantissa.empty() && mantissa.front() == '-';
    std::string_view word = negative ? mantissa.substr(1) : mantissa;
    if (word == "inf") {
        value = std::numeric_limits<double>::infinity();
    } else if (word == "nan") {
        value = std::numeric_limits<double>::quiet_NaN();
    } else {
        return false;
    }
    value = negative ? -value : value;
    return true;
}

} // namespace

bool SetPrecision(DisplayFormat& format, int n) {
    if (n >= 8 && n <= 15) {
        format.PrecisionMode = static_cast<std::uint16_t>(n);
        BuildFormats(format, n);
        format.DisplayWidth = static_cast<std::uint16_t>(n + 5);
        return true;
    }
    if (n == kCurrencyPrecision) {
        format.PrecisionMode = kCurrencyPrecision;
        // Currency mode needs these formats too, for the values FormatCurrency hands to
        // FormatSignificant.
        BuildFormats(format, 8);
        format.DisplayWidth = 13;
        return true;
    }
    format.PrecisionMode = 8;
    return false;
}

DisplayText FormatValue(const DisplayFormat& format, EvalStack& stack, double value) {
    if (format.PrecisionMode == kCurrencyPrecision) {
        return FormatCurrency(format, stack, value);
    }
    return FormatSignificant(format, stack, value);
}

DisplayText FormatCurrent(const DisplayFormat& format, EvalStack& stack) {
    return FormatValue(format, stack, CurrentValue(stack));
}

// Uses the column rule of FormatSignificant, so a typed "2.5" stands where the value 2.5 will
// stand. An entry without a point gets one appended, and length counts it beforehand: "12" in a
// width of 13 gets 10 blanks and "12.".
DisplayText FormatEntry(const DisplayFormat& format, std::string_view entry) {
    DisplayText out;
    out.text[0] = '\0';
    bool has_point = entry.find('.') != std::string_view::npos;
    int width = has_point ? format.DisplayWidth - 1 : format.DisplayWidth;
    int length = static_cast<int>(entry.size()) + (has_point ? 0 : 1);
    AppendBlanks(out, width - length);
    Append(out, entry.data(), entry.size());
    if (!has_point) {
        Append(out, ".", 1);
    }
    return out;
}

double ParseDisplayText(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return 0.0;
    }
    text.remove_prefix(start);
    // The first blank after the mantissa separates it from the exponent; without one, substr takes
    // the whole text.
    std::size_t blank = text.find(' ');
    double not_finite = 0.0;
    if (ReadNotFinite(text.substr(0, blank), not_finite)) {
        return not_finite;
    }
    if (blank == std::string_view::npos || blank + 1 >= text.size()) {
        return ParseDouble(text.substr(0, blank));
    }
    // Rebuilds the exponent notation that FormatSignificant took apart: "2.5 -007" becomes
    // "2.5e-007", and "1.  10" becomes "1.e10".
    std::string number(text.substr(0, blank));
    number += 'e';
    for (char c : text.substr(blank + 1)) {
        if (c != ' ') {
            number += c;
        }
    }
    return ParseDouble(number);
}

} // namespace core
