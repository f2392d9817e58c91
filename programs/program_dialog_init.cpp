// The Program-a-Key dialog's initialisation: the number of keys frozen, the listed keys
// copied into the working set and listed, the dialog placed.
#include "core/commands.h"
#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "programs/program_dialog_place.h"
#include "programs/program_dialog_state.h"
#include "resources/resource_ids.h"

namespace programs {

using namespace platform;

void InitProgramDialog(ProgramDialog& dialog, WindowHandle window) {
    dialog.listed_count = dialog.extra_keys_shown ? kKeyCount : 4;
    // The number of keys cannot change while the dialog is open.
    EnableMenuItem(GetMenu(dialog.keypad), core::kCmdExtraKeys, MF_GRAYED);
    dialog.no_key_chosen = true;
    dialog.typed_name[0] = '\0';

    SendDlgItemMessage(window, resources::kKeyList, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(window, resources::kProgramField, EM_LIMITTEXT, kProgramLimit, 0);
    SendDlgItemMessage(window, resources::kKeyList, CB_LIMITTEXT, kNameLimit, 0);

    Recorder& recorder = *dialog.recorder;
    OpenWorkingKeys(recorder, *dialog.stored, dialog.listed_count);
    for (int i = 0; i < dialog.listed_count; ++i) {
        char label[kNameBytes + 1];
        KeyLabel(recorder.working.keys[i], i + 1, label);
        SendDlgItemMessage(window, resources::kKeyList, CB_ADDSTRING, 0,
                           reinterpret_cast<LParam>(label));
    }
    // Until a key is chosen, the key being programmed is the first, its program whole.
    recorder.state.key = 0;
    CommitProgram(recorder);

    MoveProgramDialog(window, dialog.keypad);
}

} // namespace programs
