/*
 * Plays a function key's stored program: the text is split into tokens and single characters, and
 * each command found is handed to player.handler. A function-key command inside a program comes
 * back through that handler, so nested runs are recursion over one shared Player. Its counters
 * span the levels: the outermost call resets them and reports an overrun, while inner calls add to
 * them and unwind.
 */
#include "programs/player.h"

#include "core/commands.h"

#include <cstdio>
#include <cstring>

namespace programs {

namespace {

inline constexpr std::size_t kTokenCandidateLimit = 9;

// The beep and the box of a run that could not go on: the system's caption, no icon.
void ShowRunStopped(Player& player, const char* text) {
    player.host->Beep();
    core::MessageBoxRequest request;
    request.text = text;
    request.task_modal = true;
    request.owned = true;
    player.host->ShowMessageBox(request);
}

void ShowExecutionError(Player& player, int key_number) {
    char text[40];
    std::snprintf(text, sizeof text, "Error in execution of Fn%d", key_number);
    ShowRunStopped(player, text);
}

// "Fn1 stopped after 10,000,000 commands": the pressed key and the bound it reached.
void ShowBoundReached(Player& player, int key_number) {
    char digits[24];
    int count = std::snprintf(digits, sizeof digits, "%llu",
                              static_cast<unsigned long long>(player.press_command_limit));
    char grouped[32];
    int out = 0;
    for (int i = 0; i < count; ++i) {
        // A comma goes in when the digits left, this one included, are a multiple of three:
        // 10000000 has 8 digits, so commas fall before i = 2 and i = 5. The largest 64-bit value
        // needs 20 digits and 6 commas, which fits.
        if (i > 0 && (count - i) % 3 == 0) {
            grouped[out++] = ',';
        }
        grouped[out++] = digits[i];
    }
    grouped[out] = '\0';
    char text[96];
    std::snprintf(text, sizeof text, "Fn%d stopped after %s commands", key_number, grouped);
    ShowRunStopped(player, text);
}

// Hands one command over; 0 once the press has run all it may.
int RunCommand(Player& player, CalcCommand command) {
    if (player.press_overrun) {
        return 0;
    }
    if (player.press_commands >= player.press_command_limit) {
        player.press_overrun = 1;
        return 0;
    }
    ++player.press_commands;
    player.handler(player.handler_context, command);
    // The handler may have played a nested program that reached the bound; the flag then stops
    // this level too, and so each level outwards.
    return !player.press_overrun;
}

// The length of the token candidate at program[at] (a "<"): up to and including the
// first ">", at most 9 characters; 0 when no ">" ends it within them.
std::size_t TokenCandidateLength(const char* program, std::size_t at, std::size_t length) {
    std::size_t end = at + kTokenCandidateLimit < length ? at + kTokenCandidateLimit : length;
    for (std::size_t i = at + 1; i < end; ++i) {
        if (program[i] == '>') {
            return i - at + 1;
        }
    }
    return 0;
}

void PlayProgram(Player& player, const char* program, std::size_t length) {
    std::size_t at = 0;
    while (at < length) {
        char c = program[at];
        CalcCommand command = 0;
        std::size_t step = 1;
        if (c == '<') {
            std::size_t candidate = TokenCandidateLength(program, at, length);
            // A "<" that begins no known token is skipped alone, so the characters after it are
            // still played one by one.
            command = candidate != 0 ? CommandOfToken(program + at, candidate) : 0;
            if (command != 0) {
                step = candidate;
            }
        } else {
            command = CommandOfChar(c);
        }
        if (command != 0 && !RunCommand(player, command)) {
            return;
        }
        at += step;
    }
}

void RunKeyProgram(Player& player, int index) {
    // The count already includes this run, so 2 means the key is running further out. If Fn1 plays
    // Fn2 and Fn2 plays Fn1, the inner Fn1 is refused and the outer programs go on.
    if (player.KeyRunCount[index] >= 2) {
        ShowExecutionError(player, index + 1);
        return;
    }
    if (player.strip != nullptr) {
        core::WriteKeyRunLine(*player.strip, index + 1, player.stored->keys[index].name);
    }
    // Recording is off during the run so that keys played by the program add no tokens of their
    // own. The former value is put back, since a nested run starts with it already off.
    bool recording = player.recorder->state.recording;
    player.recorder->state.recording = false;
    // The program as stored when the run starts, whatever its commands do meanwhile.
    char program[kProgramBytes + 1];
    std::size_t length = std::strlen(player.stored->keys[index].program);
    std::memcpy(program, player.stored->keys[index].program, length + 1);
    PlayProgram(player, program, length);
    player.recorder->state.recording = recording;
}

void RecordKeyToken(Recorder& recorder, int index) {
    if (!recorder.state.recording) {
        return;
    }
    const TokenEntry* token =
        TokenOfCommand(static_cast<CalcCommand>(core::kCmdFunctionKey1 + index));
    AppendKeyToken(recorder, {token->text, token->length});
}

} // namespace

bool ExecuteFunctionKeyCommand(Player& player, CalcCommand command) {
    int index = KeyIndexOfCommand(command);
    if (index < 0) {
        return false;
    }
    int outermost = player.runs_in_progress == 0;
    if (outermost) {
        player.press_commands = 0;
        player.press_overrun = 0;
    }
    ++player.runs_in_progress;
    ++player.KeyRunCount[index];
    RunKeyProgram(player, index);
    --player.KeyRunCount[index];
    --player.runs_in_progress;
    // Only the outermost call reports, so unwinding several levels shows one box, naming the key
    // that was pressed.
    if (outermost && player.press_overrun) {
        player.press_overrun = 0;
        ShowBoundReached(player, index + 1);
    }
    // This must follow the run, which has restored the recording flag by now.
    RecordKeyToken(*player.recorder, index);
    return true;
}

} // namespace programs
