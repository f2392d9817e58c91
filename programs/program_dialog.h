// The Program-a-Key dialog: a modeless dialog in the calculator's message loop, in which
// the user names the function keys and records their programs from the keypad into the
// working copy of the keys. End Programming copies the listed keys back into the stored
// keys and relabels their buttons; Cancel throws the changes away.
#pragma once

#include "platform/base/window_types.h"
#include "programs/program_key.h"
#include "programs/recorder.h"

namespace programs {

// Command 5 of the keypad window. Beeps and does nothing else while the dialog is open.
// Otherwise makes the dialog, owned by the keypad window: it lists Fn1 to Fn4, or Fn1 to
// Fn11 when extra_keys_shown, copied from stored into the recorder's working keys, greys
// the keypad menu's "Extra function Keys" item, places itself above the keypad window
// (moving that window down when there is no room), tells the Program button that it has
// lost the focus and drops its key list down. The recorder is the one the calculator's
// keypad commands record into; the dialog switches its recording on when a key is chosen
// and shows its program after every append. stored and recorder must outlive the dialog.
// True when the dialog was made, false otherwise.
bool OpenProgramDialog(platform::WindowHandle keypad, StoredKeys& stored, Recorder& recorder,
                       bool extra_keys_shown);

// The open dialog, or null: the message loop offers it every message first
// (IsDialogMessage), and a focus loss lets held keys up only while it is open.
platform::WindowHandle ProgramDialogWindow();

} // namespace programs
