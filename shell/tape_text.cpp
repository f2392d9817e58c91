#include "shell/tape_text.h"

#include <cstring>

namespace shell {

namespace {

constexpr std::size_t kItemLimit = 31; // the longest display text is 25 characters

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A display text cut into its mantissa and its exponent field (empty when it has none).
struct ItemParts {
    std::string_view mantissa;
    std::string_view exponent;
    bool has_exponent = false; // a blank follows the mantissa
};

ItemParts PartsOf(std::string_view item) {
    std::size_t first = item.find_first_not_of(' ');
    item.remove_prefix(first == std::string_view::npos ? item.size() : first);
    std::size_t blank = item.find(' ');
    if (blank == std::string_view::npos) {
        return {item, {}, false};
    }
    return {item.substr(0, blank), item.substr(blank + 1), true};
}

bool IsNumberMantissa(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

// "-005", or three characters of blanks before digits (" 20", "100").
bool IsExponentField(std::string_view field) {
    if (field.size() == 4 && field.front() == '-') {
        return IsDigit(field[1]) && IsDigit(field[2]) && IsDigit(field[3]);
    }
    if (field.size() != 3) {
        return false;
    }
    std::size_t digit = field.find_first_not_of(' ');
    if (digit == std::string_view::npos) {
        return false;
    }
    for (char c : field.substr(digit)) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsWordShown(std::string_view text) {
    return text == "ERROR." || text == "inf" || text == "-inf" || text == "nan" || text == "-nan";
}

// The line at the start of bytes, without its line end, taken off them.
std::string_view NextLine(std::string_view& bytes) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return line;
}

// The length of the line at the start of bytes when it has the usual shape of a tape item,
// a number without exponent ("          42.", "-7.5"), and is ended by a line end; 0 when
// not. Found in one pass with no search for the line's end: every start reads 10,000.
std::size_t PlainNumberLine(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == ' ') {
        ++at;
    }
    if (at < bytes.size() && bytes[at] == '-') {
        ++at;
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (; at < bytes.size(); ++at) {
        char c = bytes[at];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            break;
        }
    }
    bool plain =
        at < bytes.size() && bytes[at] == '\n' && at <= kItemLimit && digits > 0 && points <= 1;
    return plain ? at : 0;
}

std::string CsvValue(std::string_view item) {
    ItemParts parts = PartsOf(item);
    if (!IsNumberMantissa(parts.mantissa)) {
        return std::string(parts.mantissa);
    }
    std::string value(parts.mantissa);
    if (value.back() == '.') {
        value.pop_back();
    }
    if (parts.has_exponent && IsExponentField(parts.exponent)) {
        std::size_t first = parts.exponent.find_first_not_of(' ');
        value += 'e';
        value += parts.exponent.substr(first);
    }
    return value;
}

} // namespace

std::string_view TapeItemShown(std::string_view item) {
    std::size_t first = item.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : item.substr(first);
}

TapeFormat TapeFormatOfName(std::string_view path) {
    if (path.size() < 4) {
        return TapeFormat::Text;
    }
    std::string_view end = path.substr(path.size() - 4);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    bool csv =
        end[0] == '.' && lower(end[1]) == 'c' && lower(end[2]) == 's' && lower(end[3]) == 'v';
    return csv ? TapeFormat::Csv : TapeFormat::Text;
}

std::string SavedTapeText(const std::vector<std::string>& items, TapeFormat format) {
    std::string text;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (format == TapeFormat::Csv) {
            text += CsvValue(*item);
        } else {
            text += TapeItemShown(*item);
        }
        text += '\n';
    }
    return text;
}

std::string KeptTapeText(const std::vector<std::string>& items) {
    std::string text;
    std::size_t count = items.size() < kKeptTapeLimit ? items.size() : kKeptTapeLimit;
    for (std::size_t i = 0; i < count; ++i) {
        text += items[i];
        text += '\n';
    }
    return text;
}

std::size_t ReadKeptTapeText(std::string& bytes) {
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += '\n';
    }
    // The items move up over the lines left out; nothing moves while there are none.
    std::size_t count = 0;
    std::size_t kept = 0;
    std::string_view rest = bytes;
    while (!rest.empty() && count < kKeptTapeLimit) {
        std::size_t plain = PlainNumberLine(rest);
        std::string_view line = rest.substr(0, plain);
        if (plain > 0) {
            rest.remove_prefix(plain + 1);
        } else if (line = NextLine(rest); !IsTapeItemText(line)) {
            continue;
        }
        std::size_t at = static_cast<std::size_t>(line.data() - bytes.data());
        if (at != kept) {
            std::memmove(bytes.data() + kept, line.data(), line.size() + 1);
        }
        kept += line.size() + 1;
        ++count;
    }
    bytes.resize(kept);
    return count;
}

bool ReadsAsKeptTape(std::string_view bytes) {
    if (bytes.empty()) {
        return true;
    }
    while (!bytes.empty()) {
        if (IsTapeItemText(NextLine(bytes))) {
            return true;
        }
    }
    return false;
}

bool IsTapeItemText(std::string_view text) {
    if (text.empty() || text.size() > kItemLimit) {
        return false;
    }
    ItemParts parts = PartsOf(text);
    if (IsWordShown(parts.mantissa)) {
        return !(parts.has_exponent);
    }
    if (!IsNumberMantissa(parts.mantissa)) {
        return false;
    }
    return !parts.has_exponent || IsExponentField(parts.exponent);
}

std::string KeptTapePath(const std::string& settings_path) {
    if (settings_path.empty()) {
        return ""; // no settings file (no home folder): no tape beside it either
    }
    std::size_t slash = settings_path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : settings_path.substr(0, slash + 1);
    return folder + "QUORVANE.TAP";
}

} // namespace shell
