#include "shell/command_dispatch.h"

#include "core/keypad.h"
#include "programs/player.h"
#include "resources/resource_ids.h"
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

void DispatchCommand(KeypadShell& shell, core::CalcCommand command, std::uint16_t notification) {
    if (programs::ExecuteFunctionKeyCommand(shell.player, command)) {
        return; // Fn1 to Fn11
    }
    if (int precision = PrecisionOfCommand(command)) {
        PrecisionCommand(shell, precision);
        return;
    }
    switch (command) {
    case resources::kProgramButton:
        ProgramCommand(shell);
        return;
    case resources::kMenuAlwaysOnTop:
        AlwaysOnTopCommand(shell);
        return;
    case resources::kMenuUserPositionsIcon:
        UserPositionsIconCommand(shell);
        return;
    case resources::kMenuExtraKeys:
        ExtraKeysCommand(shell);
        return;
    case resources::kMenuFont:
        FontCommand(shell);
        return;
    case resources::kMenuHelpContents:
        HelpContentsCommand(shell);
        return;
    case resources::kMenuUsingHelp:
        UsingHelpCommand(shell);
        return;
    case resources::kMenuAbout:
        AboutCommand(shell);
        return;
    case resources::kMenuCopyTape:
        CopyTapeCommand(shell);
        return;
    case resources::kMenuSaveTapeAs:
        SaveTapeAsCommand(shell);
        return;
    case resources::kMenuKeepTape:
        KeepTapeCommand(shell);
        return;
    case resources::kMenuExportPrograms:
        ExportProgramsCommand(shell);
        return;
    case resources::kMenuImportPrograms:
        ImportProgramsCommand(shell);
        return;
    case resources::kMenuPaperStrip:
        PaperStripCommand(shell);
        return;
    case resources::kMenuCopyStrip:
        CopyStripCommand(shell);
        return;
    case resources::kMenuSaveStripAs:
        SaveStripAsCommand(shell);
        return;
    case resources::kMenuPrintStrip:
        PrintStripCommand(shell);
        return;
    case resources::kMenuClearStrip:
        ClearStripCommand(shell);
        return;
    default:
        core::ExecuteKeypadCommand(shell.calculator, command, notification);
        return;
    }
}

void ProgramStepHandler(void* context, core::CalcCommand command) {
    DispatchCommand(*static_cast<KeypadShell*>(context), command, 0);
}

} // namespace shell
