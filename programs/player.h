// The player: the function-key command (5027 to 5037) runs the key's stored program,
// handing each token and command character to the calculator's command handler, the one
// a button press reaches, by a direct call that returns when the command is complete.
#pragma once

#include <cstdint>

#include "core/host.h"
#include "core/paper_strip.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "programs/token_table.h"

namespace programs {

// The calculator's command handler. A function-key command it receives comes back to
// ExecuteFunctionKeyCommand, which is how one key's program runs another's.
using CommandHandler = void (*)(void* context, CalcCommand command);

// The most commands one key press may run, nested runs included. Runs nest at most eleven
// deep, but each level may repeat the next, so without this bound one press could run
// some 10^14 commands and the calculator would stop answering for years.
inline constexpr std::uint64_t kPressCommandLimit = 10'000'000;

struct Player {
    const StoredKeys* stored = nullptr;
    Recorder* recorder = nullptr;
    core::Host* host = nullptr; // the beep and the error box
    CommandHandler handler = nullptr;
    void* handler_context = nullptr;
    core::PaperStrip* strip = nullptr; // hears of every run that starts

    // The bound of one press; the fuzzer lowers it so that each of its inputs stays quick.
    std::uint64_t press_command_limit = kPressCommandLimit;

    int KeyRunCount[kKeyCount] = {};
    int runs_in_progress = 0;         // nesting depth of the present key press
    std::uint64_t press_commands = 0; // commands the present key press has run
    int press_overrun = 0;            // the present key press reached kPressCommandLimit
};

// Handles a function-key command: true when command is one (5027..5037), false otherwise.
bool ExecuteFunctionKeyCommand(Player& player, CalcCommand command);

} // namespace programs
