#include "core/number_text.h"

#include <clocale>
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

} // namespace

std::size_t FormatDouble(char* out, const char* format, double value) {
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

double ParseDouble(std::string_view text) {
    char small[128];
    std::string large;
    const char* terminated = small;
    if (text.size() < sizeof small) {
        std::memcpy(small, text.data(), text.size());
        small[text.size()] = '\0';
    } else {
        large.assign(text);
        terminated = large.c_str();
    }
    return strtod_l(terminated, nullptr, CLocale());
}

} // namespace core
