// The Program-a-Key dialog's Edit menu: its items follow the focused field, Cut, Copy
// and Paste go to that field, Delete empties it and what it holds for the key.
#include "core/commands.h"
#include "platform/desktop/clipboard.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "programs/program_dialog_state.h"
#include "resources/resource_ids.h"

namespace programs {

using namespace platform;

namespace {

enum class Field { None, Name, Program };

// The name field is a child of the key list, not of the dialog, so finding it takes two lookups.
WindowHandle NameField(ProgramDialog& dialog) {
    return GetDlgItem(GetDlgItem(dialog.window, resources::kKeyList), resources::kNameField);
}

// None covers no focus at all as well as a focus on any other control or window.
Field FocusedField(ProgramDialog& dialog) {
    WindowHandle focus = GetFocus();
    if (focus == nullptr) {
        return Field::None;
    }
    if (focus == NameField(dialog)) {
        return Field::Name;
    }
    if (focus == GetDlgItem(dialog.window, resources::kProgramField)) {
        return Field::Program;
    }
    return Field::None;
}

void SetEditItems(MenuHandle menu, int cut_copy, int paste, int erase) {
    auto state = [](int enabled) { return enabled ? MF_ENABLED : MF_GRAYED; };
    EnableMenuItem(menu, core::kCmdCut, state(cut_copy));
    EnableMenuItem(menu, core::kCmdCopy, state(cut_copy));
    EnableMenuItem(menu, core::kCmdPaste, state(paste));
    EnableMenuItem(menu, core::kCmdDelete, state(erase));
}

} // namespace

// Sets the items from the present focus and selection, so it has to run each time the menu is
// about to open. Delete needs no selection, because it empties the whole field.
void InitEditMenu(ProgramDialog& dialog) {
    MenuHandle menu = GetMenu(dialog.window);
    int paste = IsClipboardFormatAvailable(CF_TEXT);
    switch (FocusedField(dialog)) {
    case Field::Name: {
        auto selection = static_cast<WParam>(
            SendDlgItemMessage(dialog.window, resources::kKeyList, CB_GETEDITSEL, 0, 0));
        int at_start = LowWord(selection) == 0 && HighWord(selection) == 0;
        SetEditItems(menu, !at_start, paste, 1);
        break;
    }
    case Field::Program: {
        auto selection = static_cast<WParam>(
            SendDlgItemMessage(dialog.window, resources::kProgramField, EM_GETSEL, 0, 0));
        // The reply packs the selection's start in the low word and its end in the high word: 2
        // and 5 enable Cut and Copy, 5 and 5 grey them.
        SetEditItems(menu, LowWord(selection) != HighWord(selection), paste, 1);
        break;
    }
    case Field::None:
        SetEditItems(menu, 0, 0, 0);
        break;
    }
}

// The message is posted to the focused field itself, so the same code serves both fields. Whatever
// is neither Cut nor Copy is sent as Paste; callers must pass one of these three.
void EditCommand(ProgramDialog& dialog, unsigned command) {
    if (FocusedField(dialog) == Field::None) {
        return;
    }
    unsigned message = command == core::kCmdCut    ? WM_CUT
                       : command == core::kCmdCopy ? WM_COPY
                                                   : WM_PASTE;
    PostMessage(GetFocus(), message, 0, 0);
}

// Changes the field and the recorder's working key together, so that they agree; the stored keys
// are left alone until End Programming.
void DeleteCommand(ProgramDialog& dialog) {
    Recorder& recorder = *dialog.recorder;
    ProgramKey& working = recorder.working.keys[recorder.state.key];
    Field field = FocusedField(dialog);
    if (field == Field::None) {
        return;
    }
    if (field == Field::Program) {
        SetDlgItemText(dialog.window, resources::kProgramField, "");
        working.program[0] = '\0';
        CommitProgram(recorder); // the next keypad command starts afresh
        return;
    }
    // Before a key is chosen there is no key whose name the field holds.
    if (!dialog.no_key_chosen) {
        working.name[0] = '\0';
        char label[kNameBytes + 1];
        // KeyLabel takes the key's number, counted from 1, while the list takes its index: index 2
        // is labelled as key 3.
        KeyLabel(working, recorder.state.key + 1, label);
        ReplaceListEntry(dialog, recorder.state.key, label);
    }
    // The field is emptied after ReplaceListEntry, which selects an entry again and so may write a
    // label into it. The blank is then remembered, or the next choice of a key would take the
    // earlier text for the name typed.
    SendDlgItemMessage(dialog.window, resources::kKeyList, WM_SETTEXT, 0,
                       reinterpret_cast<LParam>(""));
    RememberTypedName(dialog);
}

} // namespace programs
