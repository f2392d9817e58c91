// The display tape beyond the keypad: "Copy &tape" and "Save tape &as..." in the Edit
// menu, "Kee&p tape" in the Configure menu, and the kept tape put back at start-up and
// saved at the end of the run.
#pragma once

#include <string>

namespace shell {

struct KeypadShell;

// The tape below the display, oldest first, one value a line, onto the clipboard. A beep
// when it is empty or the clipboard refuses.
void CopyTapeCommand(KeypadShell& shell);
// The same lines into a file the user chooses (CSV for a name ending in .csv); a message
// box when it cannot be written.
void SaveTapeAsCommand(KeypadShell& shell);
// Turns keeping the tape on or off; off removes the kept tape's file, when it is one.
void KeepTapeCommand(KeypadShell& shell);

// Start-up, after the display shows its first value and before the window is shown: the
// kept tape's items go below it in order, when the option is on; its lines that are no
// display text are left out.
void RestoreKeptTape(KeypadShell& shell);
// Says, once the window is up, that the kept tape's file was too large to be read.
void TellOfUnreadKeptTape(const KeypadShell& shell);
// The save-and-quit sequence: the tape below the display into its file, when the option
// is on. True when saved or not kept (or left alone as too large, as said at start-up);
// false with the reason when the file could not be written or is no tape ("Not a kept
// tape"): a file that does not read as a tape is never replaced.
bool SaveKeptTape(KeypadShell& shell, std::string* reason);

} // namespace shell
