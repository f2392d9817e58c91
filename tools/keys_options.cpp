/*
 * Reads the command line of quorvane-keys into a KeysOptions. Options come first, each taking the
 * next argument as its value, until "--" or the first argument that does not begin with "--". What
 * is left is joined into the script, or stands for standard input when it is empty or a lone "-".
 * The first fault ends the parse with a message, and options read before it stay set, so the
 * result is usable only when true is returned.
 */
#include "tools/keys_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "programs/code_points.h"
#include "programs/program_key.h"

namespace tools {
namespace {

// The number must fill the whole text, so "15x" and "" are refused.
bool ParsePrecision(std::string_view text, int& precision) {
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, precision);
    if (fault != std::errc() || stop != end || text.empty()) {
        return false;
    }
    return precision == 2 || (precision >= 8 && precision <= 15);
}

// N=PROGRAM with N from 1 to 11 and a program of at most 128 characters.
bool ParseKeyProgram(std::string_view text, KeysOptions& options, std::string& error) {
    // The first "=" separates, because a program may contain more: "1=* 2 =" gives key 1 the
    // program "* 2 =".
    std::size_t equals = text.find('=');
    int number = 0;
    if (equals == std::string_view::npos) {
        error = "--key needs N=PROGRAM, not \"" + std::string(text) + "\"";
        return false;
    }
    const char* end = text.data() + equals;
    auto [stop, fault] = std::from_chars(text.data(), end, number);
    if (fault != std::errc() || stop != end || equals == 0 || number < 1 ||
        number > programs::kKeyCount) {
        error = "--key needs a key number of 1 to 11, not \"" +
                std::string(text.substr(0, equals)) + "\"";
        return false;
    }
    std::string_view program = text.substr(equals + 1);
    // Measured with CodePoints and not size(), which would count an accented letter in UTF-8 as
    // two or more.
    if (programs::CodePoints(program) > programs::kProgramLimit) {
        error = "--key " + std::to_string(number) + ": a program holds at most 128 characters";
        return false;
    }
    // Entries keep the order of the command line, and a key given twice is stored twice. An empty
    // program, as in "3=", is accepted.
    options.keys.emplace_back(number, std::string(program));
    return true;
}

// An option added here also needs its own branch in ParseKeysOptions, where the last branch takes
// whatever remains as --key.
int IsValueOption(std::string_view arg) {
    return arg == "--precision" || arg == "--clipboard" || arg == "--settings" ||
           arg == "--programs" || arg == "--save" || arg == "--key" || arg == "--format";
}

} // namespace

bool ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error) {
    // Declared outside the loop because the script part below goes on from where the options end.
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
        if (arg == "--help" || arg == "--version") {
            // Returns at once, so later arguments are not checked, but a fault before this one has
            // already been reported.
            options.request = arg == "--help" ? KeysRequest::Help : KeysRequest::Version;
            return true;
        }
        if (!IsValueOption(arg)) {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (at + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // The next argument is the value whatever it looks like: after --clipboard, even "--" is
        // taken as text.
        std::string_view value = argv[++at];
        if (arg == "--precision") {
            if (!ParsePrecision(value, options.precision)) {
                error =
                    "--precision needs 2 (currency) or 8 to 15, not \"" + std::string(value) + "\"";
                return false;
            }
            // Records that the value was asked for, even when it equals the default.
            options.precision_given = 1;
        } else if (arg == "--clipboard") {
            options.clipboard = std::string(value);
        } else if (arg == "--settings") {
            options.settings = std::string(value);
        } else if (arg == "--programs") {
            options.programs = std::string(value);
        } else if (arg == "--format") {
            if (value == "text") {
                options.format = KeysFormat::Text;
            } else if (value == "json") {
                options.format = KeysFormat::Json;
            } else if (value == "strip") {
                options.format = KeysFormat::Strip;
            } else {
                error = "--format needs text, json or strip, not \"" + std::string(value) + "\"";
                return false;
            }
        } else if (arg == "--save") {
            options.save = std::string(value);
        } else if (!ParseKeyProgram(value, options, error)) {
            return false;
        }
    }
    // Only a dash with nothing after it counts. In "5 - 3 =" the first argument left is 5, so the
    // dash stays a minus.
    if (at + 1 == argc && std::string_view(argv[at]) == "-") {
        return true; // the script alone "-": standard input, as with no script at all
    }
    for (int first = at; at < argc; ++at) {
        // One blank goes between arguments and none before the first: "1" and "2" give "1 2".
        if (at > first) {
            options.script += ' ';
        }
        options.script += argv[at];
        // Set even for an empty argument, which adds nothing to the script but still counts as
        // one.
        options.script_given = 1;
    }
    return true;
}

} // namespace tools
