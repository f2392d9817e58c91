// The scripts quorvane-keys runs: the program-string syntax (digits, the point, operator
// characters, blanks and the tokens of the token table, read as the player reads them),
// plus braced names for what a program cannot hold: {CE} {OFF} {COPY} {PASTE} {PICK n}
// {PREC n} {CLIP text}, and the Program-a-Key dialog's recording: {REC n} {END} {CANCEL}.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"

namespace tools {

enum class StepKind {
    Command,   // a command, as a button press gives it (notification 0)
    Pick,      // the user picks tape item `number`
    Precision, // the precision menu command for `number` (2 or 8..15)
    Clip,      // `text` is put on the clipboard
    Record,    // the dialog's recording chooses key `number` (1..11), opening it first
    End,       // End Programming
    Cancel,    // Cancel
};

struct ScriptStep {
    StepKind kind = StepKind::Command;
    core::CalcCommand command = 0;
    int number = 0;
    std::string text;
};

// True with the steps in order; false with a message naming the fault (an unknown braced name, a
// bad argument, a brace left open) and no steps.
bool ParseKeyScript(std::string_view script, std::vector<ScriptStep>& steps, std::string& error);

} // namespace tools
