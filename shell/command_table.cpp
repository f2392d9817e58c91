/*
 * Maps command numbers to the functions that carry them out, and to the tests that mark or grey
 * their menu items. The rows sit in one constant array: FindShellCommand searches it for a single
 * number, while ShellCommands hands out the whole array to a caller that walks the rows. Small
 * templates and adapters bring handlers of different shapes to the one signature a row stores. The
 * mark and grey tests keep no state; they read the shell's settings or ask for the open dialog at
 * each call.
 */
#include "shell/command_table.h"

#include "programs/player.h"
#include "shell/configuration_commands.h"
#include "shell/dialog_calls.h"
#include "shell/font_command.h"
#include "shell/help_commands.h"
#include "shell/keypad_shell.h"
#include "shell/program_set_commands.h"
#include "shell/strip_commands.h"
#include "shell/strip_window.h"
#include "shell/tape_commands.h"

namespace shell {

namespace {

using core::CalcCommand;

// A command whose handler needs only the shell.
template <void (*Handler)(KeypadShell&)> void Run(KeypadShell& shell, CalcCommand) {
    // The handler is a template argument, so each Run<Handler> is a function of its own and fits a
    // plain function pointer. The command number is dropped because the row has already picked the
    // handler.
    Handler(shell);
}

// One row covers all the function keys, so the number is passed on: it is what tells the keys
// apart.
void RunFunctionKey(KeypadShell& shell, CalcCommand command) {
    programs::ExecuteFunctionKeyCommand(shell.player, command);
}

// With a precision of 10 in the settings, kCmdPrecision8 + 2 gives 10 and is marked, while
// kCmdCurrency gives 2 and is not.
bool PrecisionChecked(const KeypadShell& shell, CalcCommand command) {
    return PrecisionOfCommand(command) == shell.settings.precision;
}

// The mark of a setting that its command turns on and off.
template <bool ShellSettings::*Setting> bool SettingChecked(const KeypadShell& shell, CalcCommand) {
    // Setting is a pointer to a member fixed at compile time, so one template serves each on/off
    // flag without a function written by hand.
    return shell.settings.*Setting;
}

// The number of keys and the program sets cannot change under the Program-a-Key dialog
// (its End Programming would undo them).
bool WhileProgramming(const KeypadShell&) {
    return ProgramKeyDialog() != nullptr;
}

using namespace core;

// The ranges must not overlap, since the search takes the first row that fits.
constexpr ShellCommand kShellCommands[] = {
    {kCmdFunctionKey1, kCmdFunctionKey11, RunFunctionKey, nullptr, nullptr},
    {kCmdProgram, kCmdProgram, Run<ProgramCommand>, nullptr, nullptr},
    {kCmdCurrency, kCmdCurrency, PrecisionCommand, PrecisionChecked, nullptr},
    {kCmdPrecision8, kCmdPrecision15, PrecisionCommand, PrecisionChecked, nullptr},
    {kCmdAlwaysOnTop, kCmdAlwaysOnTop, Run<AlwaysOnTopCommand>,
     SettingChecked<&ShellSettings::always_on_top>, nullptr},
    {kCmdUserPositionsIcon, kCmdUserPositionsIcon, Run<UserPositionsIconCommand>,
     SettingChecked<&ShellSettings::user_positions_icon>, nullptr},
    // The Program-a-Key dialog also greys it while it is open, menu or no menu.
    {kCmdExtraKeys, kCmdExtraKeys, Run<ExtraKeysCommand>,
     SettingChecked<&ShellSettings::extra_keys>, WhileProgramming},
    {kCmdFont, kCmdFont, Run<FontCommand>, nullptr, nullptr},
    {kCmdKeepTape, kCmdKeepTape, Run<KeepTapeCommand>, SettingChecked<&ShellSettings::keep_tape>,
     nullptr},
    {kCmdHelpContents, kCmdHelpContents, Run<HelpContentsCommand>, nullptr, nullptr},
    {kCmdUsingHelp, kCmdUsingHelp, Run<UsingHelpCommand>, nullptr, nullptr},
    {kCmdAbout, kCmdAbout, Run<AboutCommand>, nullptr, nullptr},
    {kCmdCopyTape, kCmdCopyTape, Run<CopyTapeCommand>, nullptr, nullptr},
    {kCmdSaveTapeAs, kCmdSaveTapeAs, Run<SaveTapeAsCommand>, nullptr, nullptr},
    {kCmdExportPrograms, kCmdExportPrograms, Run<ExportProgramsCommand>, nullptr, nullptr},
    {kCmdImportPrograms, kCmdImportPrograms, Run<ImportProgramsCommand>, nullptr, WhileProgramming},
    {kCmdPaperStrip, kCmdPaperStrip, Run<PaperStripCommand>,
     SettingChecked<&ShellSettings::strip_open>, nullptr},
    {kCmdCopyStrip, kCmdCopyStrip, Run<CopyStripCommand>, nullptr, nullptr},
    {kCmdSaveStripAs, kCmdSaveStripAs, Run<SaveStripAsCommand>, nullptr, nullptr},
    {kCmdPrintStrip, kCmdPrintStrip, Run<PrintStripCommand>, nullptr, nullptr},
    {kCmdClearStrip, kCmdClearStrip, Run<ClearStripCommand>, nullptr, nullptr},
};

} // namespace

std::span<const ShellCommand> ShellCommands() {
    // The span views the static array, so it stays valid for the whole run and the caller frees
    // nothing.
    return kShellCommands;
}

const ShellCommand* FindShellCommand(CalcCommand command) {
    for (const ShellCommand& row : kShellCommands) {
        // Both ends belong to the range, which is why a single command repeats its number as first
        // and last.
        if (command >= row.first && command <= row.last) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace shell
