#include "tools/keys_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace tools {
namespace {

int ParsePrecision(std::string_view text, int& precision) {
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, precision);
    if (fault != std::errc() || stop != end || text.empty()) {
        return 0;
    }
    return precision == 2 || (precision >= 8 && precision <= 15) ? 1 : 0;
}

} // namespace

int ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error) {
    int at = 1;
    for (; at < argc; ++at) {
        std::string_view arg = argv[at];
        if (arg == "--") {
            ++at;
            break;
        }
        if (arg.substr(0, 2) != "--") {
            break; // the first SCRIPT argument; a script may begin with "-" for minus
        }
        if (arg != "--precision" && arg != "--clipboard") {
            error = "unknown option " + std::string(arg);
            return 0;
        }
        if (at + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return 0;
        }
        std::string_view value = argv[++at];
        if (arg == "--precision") {
            if (!ParsePrecision(value, options.precision)) {
                error =
                    "--precision needs 2 (currency) or 8 to 15, not \"" + std::string(value) + "\"";
                return 0;
            }
        } else {
            options.clipboard = std::string(value);
        }
    }
    for (int first = at; at < argc; ++at) {
        if (at > first) {
            options.script += ' ';
        }
        options.script += argv[at];
        options.script_given = 1;
    }
    return 1;
}

} // namespace tools
