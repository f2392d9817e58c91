// The paper strip's window beside the keypad ("Paper &strip" in the Edit menu): the strip's
// lines, newest at the bottom, and the buttons of its commands. Whether it is open and
// where it stands are kept in the settings file once it has been opened.
#pragma once

#include "platform/base/window_types.h"
#include "platform/draw/font.h"

#include <cstdint>

namespace shell {

struct KeypadShell;

struct StripWindow {
    platform::WindowHandle window = nullptr; // null while closed
    platform::FontHandle font = nullptr;     // its lines' fixed-pitch font
    std::uint64_t lines_shown = 0;           // the strip's lines_added the list has caught up with
    bool catch_up_posted = false;            // a catch-up waits in the queue
};

// Opens the window, or closes it when it is open; the menu item is marked while it is open.
void PaperStripCommand(KeypadShell& shell);
// Start-up, once the keypad is placed and before it is shown (so that the keypad is the
// active window): the window opens again when it was open at the end of the last run.
void RestoreStripWindow(KeypadShell& shell);
// After each command: when the strip has gained lines, the window is asked to catch up
// once the messages queued before (the key's own) are done, so that the display of a key
// never waits for the strip. Catching up tells the window's list how many lines the strip
// holds and how many of them are new; the list asks the strip for the lines it shows.
void RefreshStripWindow(KeypadShell& shell);
// The list shows the strip anew (after the strip was cleared).
void ReloadStripWindow(KeypadShell& shell);
// The save-and-quit sequence: where the open window stands goes into the settings.
void NoteStripWindow(KeypadShell& shell);

} // namespace shell
