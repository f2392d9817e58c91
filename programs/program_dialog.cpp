// The Program-a-Key dialog: opening it from the keypad, and its procedure's dispatch.
#include "programs/program_dialog.h"

#include "core/commands.h"
#include "platform/window/beep.h"
#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "programs/program_dialog_state.h"
#include "resources/resource_ids.h"

namespace programs {
namespace {

using namespace platform;

// The recorder's report after every append: the program field shows the whole program.
void ShowProgram(void* context, const char* program) {
    auto* dialog = static_cast<ProgramDialog*>(context);
    if (dialog->window != nullptr) {
        SetDlgItemText(dialog->window, resources::kProgramField, program);
    }
}

LResult KeyListNotification(ProgramDialog& dialog, std::uint16_t notification) {
    switch (notification) {
    case CBN_SELCHANGE:
        ChooseKey(dialog);
        return 1;
    case CBN_KILLFOCUS:
        KeyListLostFocus(dialog);
        return 1;
    case CBN_EDITCHANGE:
        RememberTypedName(dialog);
        return 1;
    case CBN_DROPDOWN:
        // The list shows the name typed so far once it is dropped down.
        if (!dialog.no_key_chosen) {
            TakeOverPresentName(dialog);
        }
        return 1;
    }
    return 0;
}

LResult Command(ProgramDialog& dialog, unsigned command, std::uint16_t notification) {
    switch (command) {
    case resources::kEndProgramming:
        EndProgramming(dialog);
        return 1;
    case resources::kCancelProgramming:
        CancelProgramming(dialog);
        return 1;
    case resources::kKeyList:
        return KeyListNotification(dialog, notification);
    case resources::kProgramField:
        if (notification == EN_KILLFOCUS) {
            ProgramFieldLostFocus(dialog);
        }
        return 1;
    case core::kCmdDelete:
        DeleteCommand(dialog);
        return 1;
    case core::kCmdCut:
    case core::kCmdCopy:
    case core::kCmdPaste:
        EditCommand(dialog, command);
        return 1;
    }
    return 0;
}

LResult ProgramDialogProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    ProgramDialog& dialog = TheProgramDialog();
    switch (message) {
    case WM_INITDIALOG:
        InitProgramDialog(dialog, window);
        return 1; // the focus goes to the first control, End Programming
    case WM_CLOSE:
        PostMessage(window, WM_COMMAND, IDCANCEL, 0);
        return 1;
    case WM_COMMAND:
        // Notifications of controls being destroyed with a closed dialog change nothing.
        if (window != dialog.window) {
            return 0;
        }
        return Command(dialog, static_cast<unsigned>(wparam),
                       HighWord(static_cast<WParam>(lparam)));
    case WM_INITMENU:
        if (window == dialog.window) {
            InitEditMenu(dialog);
        }
        return 1;
    }
    return 0;
}

} // namespace

ProgramDialog& TheProgramDialog() {
    static ProgramDialog dialog;
    return dialog;
}

bool OpenProgramDialog(WindowHandle keypad, StoredKeys& stored, Recorder& recorder,
                       bool extra_keys_shown) {
    ProgramDialog& dialog = TheProgramDialog();
    if (dialog.window != nullptr) {
        MessageBeep(0);
        return false;
    }
    dialog.keypad = keypad;
    dialog.stored = &stored;
    dialog.recorder = &recorder;
    dialog.extra_keys_shown = extra_keys_shown;
    WindowHandle window = CreateDialog(resources::kProgramKeyDialog, keypad, ProgramDialogProc);
    if (window == nullptr) {
        EnableMenuItem(GetMenu(keypad), core::kCmdExtraKeys, MF_ENABLED);
        return false;
    }
    dialog.window = window;
    recorder.program_changed = ShowProgram;
    recorder.program_changed_context = &dialog;
    // Any keypad button still shown pushed is let up now that the focus is here.
    SendMessage(GetDlgItem(keypad, core::kCmdProgram), WM_KILLFOCUS,
                reinterpret_cast<WParam>(window), 0);
    SendDlgItemMessage(window, resources::kKeyList, CB_SHOWDROPDOWN, 1, 0);
    return true;
}

WindowHandle ProgramDialogWindow() {
    return TheProgramDialog().window;
}

} // namespace programs
