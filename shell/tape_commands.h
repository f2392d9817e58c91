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
// Turns keeping the tape on or off; off removes the kept tape's file.
void KeepTapeCommand(KeypadShell& shell);

// Start-up, after the display shows its first value and before the window is shown: the
// kept tape's items go below it in order, when the option is on.
void RestoreKeptTape(KeypadShell& shell);
// The save-and-quit sequence: the tape below the display into its file, when the option
// is on. True when saved or not kept.
bool SaveKeptTape(KeypadShell& shell, std::string* reason);

} // namespace shell
