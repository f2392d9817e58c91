// The calculator window's state: one instance, alive for the whole run. The keypad window
// procedure, the message loop, the menu commands and the save-and-quit sequence all act on
// it; the calculation core and the function keys' player and recorder live in it too.
#pragma once

#include "core/keypad.h"
#include "core/paper_strip.h"
#include "platform/base/window_types.h"
#include "platform/draw/font.h"
#include "platform/system/file_save.h"
#include "programs/player.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "shell/key_feedback.h"
#include "shell/layout.h"
#include "shell/shell_settings.h"
#include "shell/strip_window.h"
#include "shell/window_host.h"

#include <cstdint>
#include <string>

namespace shell {

inline constexpr int kForwardedControlCount = 44; // the keypad template's children

// A child control of the keypad window and the procedure it had before forwarding.
struct ForwardedControl {
    platform::WindowHandle control = nullptr;
    platform::WindowProc previous = nullptr;
};

struct ForwardedControls {
    ForwardedControl entries[kForwardedControlCount];
    int count = 0;
};

// The display's and the buttons' fonts, the request record they are made from (which the
// font dialog also edits), and the layout units measured from them.
struct KeypadFonts {
    platform::LogFont request;
    platform::FontHandle display = nullptr;
    platform::FontHandle button = nullptr;
    LayoutUnits units;
};

struct KeypadShell {
    platform::WindowHandle window = nullptr;
    platform::KeyTableHandle key_table = nullptr; // 509 or 510
    platform::IconHandle icon = nullptr;          // the drag image
    platform::MenuHandle menu = nullptr;
    bool help_used = false; // a help request succeeded: the viewer is told to quit at the end
    std::string settings_path;
    platform::FileFound settings_found = platform::FileFound::Missing; // at start-up
    bool settings_too_large = false;  // so the file was not read, and is never saved over
    bool kept_tape_too_large = false; // the same for the kept tape's file
    bool settings_saved = false;      // the save-and-quit sequence has run its save already
    int exit_code = 0;                // 1 once a save has failed
    std::string last_folder;          // of the file last chosen in a file dialog, with its "/"

    ShellSettings settings;
    std::int16_t extra_width = 0; // ExtraWidth of the precision
    KeypadFonts fonts;
    ForwardedControls forwarded;
    HeldKeyTable held_keys;

    WindowHost host;
    core::Calculator calculator;
    programs::StoredKeys stored;
    programs::Recorder recorder;
    programs::Player player;
    core::PaperStrip strip; // watches the keypad from start-up on
    StripWindow strip_window;
};

KeypadShell& TheShell();

} // namespace shell
