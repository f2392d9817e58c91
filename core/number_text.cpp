#include "core/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace core {
namespace {

// The "C" locale, made once; conversions switch this thread to it and back.
locale_t CLocale() {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
}

// Widens the exponent after "e" or "E" to three digits, in place.
std::size_t WidenExponent(char* text, std::size_t length) {
    char* e = static_cast<char*>(std::memchr(text, 'e', length));
    if (e == nullptr) {
        e = static_cast<char*>(std::memchr(text, 'E', length));
    }
    if (e == nullptr) {
        return length;
    }
    char* digits = e + 1;
    if (*digits == '+' || *digits == '-') {
        ++digits;
    }
    std::size_t count = length - static_cast<std::size_t>(digits - text);
    if (count >= 3) {
        return length;
    }
    std::size_t pad = 3 - count;
    std::memmove(digits + pad, digits, count + 1); // with the terminator
    std::memset(digits, '0', pad);
    return length + pad;
}

// The conversions the program uses ("%#.8g", "%#.15e", "%.2f", ...): an optional "#", a
// precision, and g, e or f. std::to_chars writes them as printf does in the "C" locale, and
// several times faster, which the display's every refresh feels.
struct Conversion {
    int alternate = 0;
    int precision = 0;
    char type = 0;
};

bool ParseConversion(const char* format, Conversion& conversion) {
    if (*format++ != '%') {
        return false;
    }
    if (*format == '#') {
        conversion.alternate = 1;
        ++format;
    }
    if (*format++ != '.') {
        return false;
    }
    int digits = 0;
    for (; *format >= '0' && *format <= '9' && digits < 3; ++format, ++digits) {
        conversion.precision = conversion.precision * 10 + (*format - '0');
    }
    conversion.type = *format++;
    bool known = conversion.type == 'g' || conversion.type == 'e' || conversion.type == 'f';
    // A precision of 0 and "#" would need a point the fast path does not write.
    return digits > 0 && known && *format == '\0' && conversion.precision > 0;
}

// Removes the zeros after the point of the mantissa, and a bare point: "%g" without "#".
std::size_t StripTrailingZeros(char* text, std::size_t length) {
    char* e = static_cast<char*>(std::memchr(text, 'e', length));
    std::size_t mantissa = e != nullptr ? static_cast<std::size_t>(e - text) : length;
    if (std::memchr(text, '.', mantissa) == nullptr) {
        return length;
    }
    std::size_t kept = mantissa;
    while (text[kept - 1] == '0') {
        --kept;
    }
    if (text[kept - 1] == '.') {
        --kept;
    }
    std::memmove(text + kept, text + mantissa, length - mantissa + 1);
    return length - (mantissa - kept);
}

// Zero, which the display shows at every start and after every clear, as printf writes it
// ("0.0000000", "-0.00", "0.00000000e+00"), without std::to_chars: the C++ library's
// conversion code (about 128 kB) is then read in only once a number is shown.
std::size_t ConvertZero(char* out, const Conversion& conversion, bool negative) {
    const int zeros = conversion.type == 'g' ? conversion.precision - 1 : conversion.precision;
    if (zeros + 8 > static_cast<int>(kMaxNumberText)) {
        return 0;
    }
    char* text = out;
    if (negative) {
        *text++ = '-';
    }
    *text++ = '0';
    *text++ = '.';
    text = static_cast<char*>(std::memset(text, '0', static_cast<std::size_t>(zeros))) + zeros;
    if (conversion.type == 'e') {
        text = static_cast<char*>(std::memcpy(text, "e+00", 4)) + 4;
    }
    *text = '\0';
    std::size_t length = static_cast<std::size_t>(text - out);
    if (conversion.type == 'g' && !conversion.alternate) {
        length = StripTrailingZeros(out, length);
    }
    return length;
}

// 0 when the value needs the general path.
std::size_t ConvertFast(char* out, const Conversion& conversion, double value) {
    char* end = out + kMaxNumberText;
    std::to_chars_result written{};
    if (!std::isfinite(value)) {
        return 0; // printf's own texts for infinities and NaNs
    }
    if (value == 0) {
        return ConvertZero(out, conversion, std::signbit(value));
    }
    switch (conversion.type) {
    case 'f':
        written = std::to_chars(out, end, value, std::chars_format::fixed, conversion.precision);
        break;
    case 'e':
        written =
            std::to_chars(out, end, value, std::chars_format::scientific, conversion.precision);
        break;
    default: {
        // "g": the exponent X of the "e" form with precision P - 1 chooses the form.
        int p = conversion.precision;
        written = std::to_chars(out, end, value, std::chars_format::scientific, p - 1);
        if (written.ec != std::errc()) {
            return 0;
        }
        const char* e = static_cast<const char*>(std::memchr(out, 'e', written.ptr - out));
        // to_chars writes no terminator: the exponent is read within what it wrote.
        const char* digits = e + 2; // past "e" and its sign
        int x = 0;
        std::from_chars(digits, written.ptr, x);
        if (e[1] == '-') {
            x = -x;
        }
        if (x >= -4 && x < p) {
            written = std::to_chars(out, end, value, std::chars_format::fixed, p - 1 - x);
            if (written.ec == std::errc() && p - 1 - x == 0 && written.ptr < end) {
                *written.ptr++ = '.'; // "#" keeps the point; stripped below without it
            }
        }
        break;
    }
    }
    if (written.ec != std::errc()) {
        return 0;
    }
    *written.ptr = '\0';
    std::size_t length = static_cast<std::size_t>(written.ptr - out);
    if (conversion.type == 'g' && !conversion.alternate) {
        length = StripTrailingZeros(out, length);
    }
    return length;
}

} // namespace

std::size_t FormatDouble(char* out, const char* format, double value) {
    Conversion conversion;
    if (ParseConversion(format, conversion)) {
        std::size_t length = ConvertFast(out, conversion, value);
        if (length != 0) {
            return WidenExponent(out, length);
        }
    }
    locale_t previous = uselocale(CLocale());
    int written = std::snprintf(out, kMaxNumberText + 1, format, value);
    uselocale(previous);
    if (written < 0) {
        out[0] = '\0';
        return 0;
    }
    std::size_t length = static_cast<std::size_t>(written);
    if (length > kMaxNumberText - 2) { // no room to widen; never the case for our formats
        length = std::strlen(out);
        return length;
    }
    return WidenExponent(out, length);
}

std::string FormatDoubleText(const char* format, double value) {
    char buffer[kMaxNumberText + 1];
    std::size_t length = FormatDouble(buffer, format, value);
    return std::string(buffer, length);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The leading decimal number of text after its blanks: a sign, digits with at most one
// point, and an exponent when digits follow its "e"; reading stops at the first character
// that cannot continue it. Words and hexadecimal forms ("inf", "nan", "0x1A") are no part
// of it, though the C library's conversion would take them.
std::string_view LeadingDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            ++digits;
        }
    }
    if (digits == 0) {
        return {};
    }
    std::size_t end = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            end = at + 1;
        }
    }
    return text.substr(start, end - start);
}

} // namespace

double ParseDouble(std::string_view text) {
    std::string_view number = LeadingDecimalNumber(text);
    if (number.empty()) {
        return 0.0;
    }
    char small[128];
    std::string large;
    const char* terminated = small;
    if (number.size() < sizeof small) {
        std::memcpy(small, number.data(), number.size());
        small[number.size()] = '\0';
    } else {
        large.assign(number);
        terminated = large.c_str();
    }
    // The text is a plain decimal number now: the conversion rounds it as atof would.
    return strtod_l(terminated, nullptr, CLocale());
}

} // namespace core
