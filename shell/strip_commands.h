// What can be done with the paper strip, from the Edit menu or the strip's window: copy it,
// save it to a text file, print it, clear it.
#pragma once

namespace shell {

struct KeypadShell;

// The strip as text, a line each, onto the clipboard; a beep when it is empty or the
// clipboard refuses.
void CopyStripCommand(KeypadShell& shell);
// The same text into a file the user chooses; a message box when it cannot be written.
void SaveStripAsCommand(KeypadShell& shell);
// The strip's lines through the print dialog; a message box when printing fails.
void PrintStripCommand(KeypadShell& shell);
// Empties the strip and its window.
void ClearStripCommand(KeypadShell& shell);

} // namespace shell
