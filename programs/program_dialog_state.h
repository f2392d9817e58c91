// Inside the Program-a-Key dialog's files: what the dialog keeps while it exists, and
// the handlers its procedure dispatches to.
#pragma once

#include "platform/base/window_types.h"
#include "programs/program_key.h"
#include "programs/recorder.h"

namespace programs {

struct ProgramDialog {
    platform::WindowHandle window = nullptr; // the open dialog, once made
    platform::WindowHandle keypad = nullptr;
    StoredKeys* stored = nullptr;
    Recorder* recorder = nullptr;
    bool extra_keys_shown = false;
    int listed_count = 4; // 4 or 11, fixed when the dialog opens
    bool no_key_chosen = true;
    // The name field's text as the user or the dialog last left it. The list writes the
    // chosen entry's text into the field before it reports the change of selection, so
    // the name typed for the previous key is read from here then.
    char typed_name[kNameBytes + 1] = {};
};

ProgramDialog& TheProgramDialog();

// Initialisation, before the dialog is first shown.
void InitProgramDialog(ProgramDialog& dialog, platform::WindowHandle window);

// The key list and the two fields.
void ChooseKey(ProgramDialog& dialog);
void TakeOverTypedName(ProgramDialog& dialog, const char* typed);
void TakeOverPresentName(ProgramDialog& dialog);
void KeyListLostFocus(ProgramDialog& dialog);
void ProgramFieldLostFocus(ProgramDialog& dialog);
void RememberTypedName(ProgramDialog& dialog);
// Shows the text in the list entry of key index (deleted and inserted again).
void ReplaceListEntry(ProgramDialog& dialog, int index, const char* text);

// End Programming and Cancel.
void EndProgramming(ProgramDialog& dialog);
void CancelProgramming(ProgramDialog& dialog);

// The Edit menu.
void InitEditMenu(ProgramDialog& dialog);
void EditCommand(ProgramDialog& dialog, unsigned command);
void DeleteCommand(ProgramDialog& dialog);

} // namespace programs
