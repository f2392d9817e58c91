// One headless calculator as a fresh start-up leaves it: the real core and the function
// keys' player and recorder, around an in-memory host. quorvane-keys runs scripts on it.
#pragma once

#include <optional>
#include <string>

#include "core/keypad.h"
#include "programs/command_route.h"
#include "programs/player.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "tools/key_script.h"
#include "tools/memory_host.h"

namespace tools {

// Holds pointers into itself: made in place, never copied.
struct KeysSession {
    MemoryHost host;
    core::Calculator calc;
    programs::StoredKeys stored;
    programs::Recorder recorder;
    programs::Player player;
    programs::CommandRoute route;
    core::PaperStrip strip;   // what the keys printed
    bool dialog_open = false; // the Program-a-Key dialog's recording, with all eleven keys listed

    KeysSession() = default;
    KeysSession(const KeysSession&) = delete;
    KeysSession& operator=(const KeysSession&) = delete;
};

// Start-up: the keypad state for the precision (2 or 8..15), the configuration applied (so
// the tape holds one item), recording off, and the clipboard's text if any.
void StartKeysSession(KeysSession& session, int precision,
                      const std::optional<std::string>& clipboard);

// The command handler a button press reaches: function keys go to the player, everything
// else to the keypad command processor.
void RunCommand(KeysSession& session, core::CalcCommand command);

// {REC n}: the Program-a-Key dialog, opened first if it is not open (WorkingKeys copied
// from StoredKeys, all eleven keys listed), chooses key index (0..10) and records into it.
void RecordKey(KeysSession& session, int index);

// Runs one script step.
void RunStep(KeysSession& session, const ScriptStep& step);

// The precision menu command for p (2 or 8..15): nothing while the precision items are
// greyed or when p is the precision already; otherwise the configuration is applied anew.
void RunPrecisionCommand(KeysSession& session, int precision);

} // namespace tools
