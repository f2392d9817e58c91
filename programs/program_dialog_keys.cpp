// The Program-a-Key dialog's key list, name field and program field: choosing the key
// being programmed, taking over the name typed for it, and taking over the program
// edited by hand.
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "programs/program_dialog_state.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace programs {

using namespace platform;

namespace {

LResult ToList(ProgramDialog& dialog, unsigned message, WParam wparam, LParam lparam) {
    return SendDlgItemMessage(dialog.window, resources::kKeyList, message, wparam, lparam);
}

// The name field's present text, up to the name limit.
void PresentName(ProgramDialog& dialog, char* name) {
    name[0] = '\0';
    ToList(dialog, WM_GETTEXT, kNameBytes + 1, reinterpret_cast<LParam>(name));
}

void ListEntryText(ProgramDialog& dialog, int index, char* text) {
    text[0] = '\0';
    TextBuffer buffer{text, kNameBytes + 1};
    ToList(dialog, CB_GETLBTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(&buffer));
}

ProgramKey& KeyBeingProgrammed(ProgramDialog& dialog) {
    return dialog.recorder->working.keys[dialog.recorder->state.key];
}

} // namespace

void RememberTypedName(ProgramDialog& dialog) {
    PresentName(dialog, dialog.typed_name);
}

void ReplaceListEntry(ProgramDialog& dialog, int index, const char* text) {
    LResult selected = ToList(dialog, CB_GETCURSEL, 0, 0);
    ToList(dialog, CB_DELETESTRING, static_cast<WParam>(index), 0);
    ToList(dialog, CB_INSERTSTRING, static_cast<WParam>(index), reinterpret_cast<LParam>(text));
    ToList(dialog, CB_SETCURSEL, static_cast<WParam>(selected), 0);
    RememberTypedName(dialog);
}

void TakeOverTypedName(ProgramDialog& dialog, const char* typed) {
    int key = dialog.recorder->state.key;
    char entry[kNameBytes + 1];
    ListEntryText(dialog, key, entry);
    if (std::strcmp(typed, entry) == 0) {
        return;
    }
    ProgramKey& working = KeyBeingProgrammed(dialog);
    SetKeyName(working, typed);
    char label[kNameBytes + 1];
    KeyLabel(working, key + 1, label);
    ReplaceListEntry(dialog, key, label);
}

void TakeOverPresentName(ProgramDialog& dialog) {
    char typed[kNameBytes + 1];
    PresentName(dialog, typed);
    TakeOverTypedName(dialog, typed);
}

void ChooseKey(ProgramDialog& dialog) {
    if (dialog.no_key_chosen) {
        EnableWindow(GetDlgItem(dialog.window, resources::kFunctionGroup), 1);
        EnableWindow(GetDlgItem(dialog.window, resources::kProgramField), 1);
        dialog.no_key_chosen = false;
        dialog.recorder->state.recording = true;
    } else {
        // The field already shows the chosen entry: the previous key's name is the one
        // typed before the choice.
        char typed[kNameBytes + 1];
        std::memcpy(typed, dialog.typed_name, sizeof typed);
        TakeOverTypedName(dialog, typed);
    }
    LResult selected = ToList(dialog, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR && selected < dialog.listed_count) {
        ChooseRecordingKey(*dialog.recorder, static_cast<int>(selected));
        char entry[kNameBytes + 1];
        ListEntryText(dialog, static_cast<int>(selected), entry);
        ToList(dialog, WM_SETTEXT, 0, reinterpret_cast<LParam>(entry));
        SetDlgItemText(dialog.window, resources::kProgramField, KeyBeingProgrammed(dialog).program);
    }
    RememberTypedName(dialog);
    ToList(dialog, CB_SHOWDROPDOWN, 0, 0);
    if (selected != CB_ERR && selected < dialog.listed_count) {
        // The name is what the user is likely to type next: typed over, it never reaches
        // End Programming, where a blank would end the dialog.
        SetFocus(GetDlgItem(GetDlgItem(dialog.window, resources::kKeyList), resources::kNameField));
        ToList(dialog, CB_SETEDITSEL, 0, static_cast<LParam>(0xFFFF0000u)); // 0 to the end
    }
}

void KeyListLostFocus(ProgramDialog& dialog) {
    if (ToList(dialog, CB_GETDROPPEDSTATE, 0, 0)) {
        ToList(dialog, CB_SHOWDROPDOWN, 0, 0);
    }
    if (dialog.no_key_chosen) {
        return;
    }
    TakeOverPresentName(dialog);
    ToList(dialog, CB_SETCURSEL, static_cast<WParam>(dialog.recorder->state.key), 0);
    RememberTypedName(dialog);
}

void ProgramFieldLostFocus(ProgramDialog& dialog) {
    if (dialog.no_key_chosen) {
        return;
    }
    char text[kProgramBytes + 1] = {};
    SendDlgItemMessage(dialog.window, resources::kProgramField, WM_GETTEXT, sizeof text,
                       reinterpret_cast<LParam>(text));
    ProgramKey& working = KeyBeingProgrammed(dialog);
    SetKeyProgram(working, text);
    // Recording goes on at the end of the text as edited by hand.
    CommitProgram(*dialog.recorder);
}

} // namespace programs
