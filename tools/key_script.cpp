/*
 * Turns a key script into a list of steps in one pass from left to right. At each position a "{"
 * starts a braced name, looked up in a table that also says what argument it takes; a "<" may
 * start a token; any other character is looked up alone. Characters without a command are passed
 * over silently, whereas a fault in braces ends the parse and empties the list, so a caller never
 * gets half a script.
 */
#include "tools/key_script.h"

#include <algorithm>
#include <charconv>

#include "programs/program_key.h"
#include "programs/token_table.h"

namespace tools {
namespace {

// Counts both angle brackets, which leaves at most seven characters between them.
constexpr std::size_t kTokenCandidateLimit = 9;

// A token candidate at script[at] (a "<"): up to and including the first ">", at most 9
// characters; its command, or 0 when it is no token (the "<" is then passed over alone).
core::CalcCommand TokenAt(std::string_view script, std::size_t at, std::size_t& length) {
    // Stops at the end of the script when fewer than nine characters are left. In "21 <Fn1>" the
    // "<" is at 3 and the ">" at 7, so the length is 5.
    std::size_t end = std::min(script.size(), at + kTokenCandidateLimit);
    for (std::size_t i = at + 1; i < end; ++i) {
        if (script[i] == '>') {
            length = i - at + 1;
            return programs::CommandOfToken(script.data() + at, length);
        }
    }
    return 0;
}

// The whole text must be one number: "3x" stops early, "" and " 3" do not start, and a value too
// large for int is a fault. A minus sign is accepted, so the range is left to CheckArgument.
bool ParseNumber(std::string_view text, int& number) {
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, number);
    return fault == std::errc() && stop == end && !text.empty();
}

enum class Argument { None, Number, Text };

struct BracedName {
    std::string_view name;
    StepKind kind;
    core::CalcCommand command;
    Argument argument;
};

// Names match exactly, capitals included. The command is 0 where the kind alone says what to do.
constexpr BracedName kBracedNames[] = {
    {"CE", StepKind::Command, core::kCmdClearEntry, Argument::None},
    {"OFF", StepKind::Command, core::kCmdOff, Argument::None},
    {"COPY", StepKind::Command, core::kCmdCopy, Argument::None},
    {"PASTE", StepKind::Command, core::kCmdPaste, Argument::None},
    {"PICK", StepKind::Pick, 0, Argument::Number},
    {"PREC", StepKind::Precision, 0, Argument::Number},
    {"CLIP", StepKind::Clip, 0, Argument::Text},
    {"REC", StepKind::Record, 0, Argument::Number},
    {"END", StepKind::End, 0, Argument::None},
    {"CANCEL", StepKind::Cancel, 0, Argument::None},
};

bool CheckArgument(const BracedName& name, ScriptStep& step, std::string& error) {
    if (name.kind == StepKind::Pick && step.number < 0) {
        error = "{PICK n} needs a tape index of 0 or more";
        return false;
    }
    // 2 passes, 3 to 7 are refused, 8 to 15 pass.
    if (name.kind == StepKind::Precision && step.number != 2 &&
        (step.number < 8 || step.number > 15)) {
        error = "{PREC n} needs 2 (currency) or 8 to 15";
        return false;
    }
    if (name.kind == StepKind::Record && (step.number < 1 || step.number > programs::kKeyCount)) {
        error = "{REC n} needs a key number of 1 to 11";
        return false;
    }
    return true;
}

// Reads the braced name inside the braces; false with the error when it is not one.
bool ParseBraced(std::string_view inside, ScriptStep& step, std::string& error) {
    // Only the first blank splits: "CLIP a b" gives the name CLIP and the text "a b". Without a
    // blank, substr takes everything as the name.
    std::size_t blank = inside.find(' ');
    std::string_view name = inside.substr(0, blank);
    const std::string named(name); // for the messages
    std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : inside.substr(blank + 1);
    for (const BracedName& entry : kBracedNames) {
        if (entry.name != name) {
            continue;
        }
        step.kind = entry.kind;
        step.command = entry.command;
        switch (entry.argument) {
        case Argument::None:
            // Tests for the blank and not for an empty argument, so "{COPY }" is refused too.
            if (blank != std::string_view::npos) {
                error = "{" + named + "} takes no argument";
                return false;
            }
            return true;
        case Argument::Number:
            // A missing argument arrives as empty text and is refused here, so {PICK} is an error.
            // {CLIP} is not: it gives an empty text.
            if (!ParseNumber(argument, step.number)) {
                error =
                    "{" + named + " n} needs a whole number, not \"" + std::string(argument) + "\"";
                return false;
            }
            return CheckArgument(entry, step, error);
        case Argument::Text:
            step.text = argument;
            return true;
        }
    }
    error = "unknown braced name {" + std::string(inside) + "}";
    return false;
}

} // namespace

bool ParseKeyScript(std::string_view script, std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    std::size_t at = 0;
    while (at < script.size()) {
        char c = script[at];
        ScriptStep step;
        std::size_t step_length = 1;
        if (c == '{') {
            // The first "}" closes the name, so the text of {CLIP} cannot contain one.
            std::size_t close = script.find('}', at);
            if (close == std::string_view::npos) {
                // Positions in the message count from 1.
                error = "a \"{\" at character " + std::to_string(at + 1) + " is never closed";
                steps.clear();
                return false;
            }
            if (!ParseBraced(script.substr(at + 1, close - at - 1), step, error)) {
                steps.clear();
                return false;
            }
            steps.push_back(std::move(step));
            at = close + 1;
            continue;
        }
        if (c == '<') {
            step.command = TokenAt(script, at, step_length);
            if (step.command == 0) {
                // TokenAt sets the length for an unknown "<...>" as well. Going back to 1 skips
                // only the "<", so the characters after it are still read as keys: "<5>" presses
                // 5.
                step_length = 1;
            }
        } else {
            step.command = programs::CommandOfChar(c);
        }
        if (step.command != 0) {
            steps.push_back(std::move(step));
        }
        at += step_length;
    }
    return true;
}

} // namespace tools
