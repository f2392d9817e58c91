// End Programming and Cancel: the two ways the Program-a-Key dialog closes.
#include "core/commands.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "programs/program_dialog_state.h"

namespace programs {

using namespace platform;

void EndProgramming(ProgramDialog& dialog) {
    // Enter ends the dialog without moving the focus: what was typed into the name or
    // the program field is taken over here as leaving the field would take it over.
    if (!dialog.no_key_chosen) {
        TakeOverPresentName(dialog);
        ProgramFieldLostFocus(dialog);
    }
    EndRecording(*dialog.recorder, *dialog.stored, dialog.listed_count);
    for (int i = 0; i < dialog.listed_count; ++i) {
        char label[kNameBytes + 1];
        KeyLabel(dialog.stored->keys[i], i + 1, label);
        SetDlgItemText(dialog.keypad, core::kCmdFunctionKey1 + i, label);
    }
    CancelProgramming(dialog);
}

void CancelProgramming(ProgramDialog& dialog) {
    WindowHandle window = dialog.window;
    dialog.window = nullptr; // the Program button can open a new dialog
    EnableMenuItem(GetMenu(dialog.keypad), core::kCmdExtraKeys, MF_ENABLED);
    CancelRecording(*dialog.recorder);
    dialog.recorder->program_changed = nullptr;
    dialog.recorder->program_changed_context = nullptr;
    DestroyWindow(window);
}

} // namespace programs
