// The save-and-quit sequence that ends every run, from WM_DESTROY and from the desktop's
// query-end-session message alike: the settings written in full, the fonts released once,
// the help viewer told to quit if it was used, the display's list closed, the loop ended.
#pragma once

namespace shell {

struct KeypadShell;

void SaveAndQuit(KeypadShell& shell);

// The live values into ShellSettings (the memories) and the settings file written, and
// the kept tape's file when the tape is kept. Returns 1 when the files were saved.
int SaveSettings(KeypadShell& shell);

} // namespace shell
