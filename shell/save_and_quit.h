// The save-and-quit sequence that ends every run, from WM_DESTROY and from the desktop's
// query-end-session message alike: the settings written in full, the fonts released once,
// the help viewer told to quit if it was used, the display's list closed, the loop ended.
// The settings are saved once a run: the destruction that follows the session's end saves
// nothing more, and a file found unreadable or read-only at start-up is never saved over.
#pragma once

#include "shell/settings_notices.h"

#include <string>
#include <vector>

namespace shell {

struct KeypadShell;

void SaveAndQuit(KeypadShell& shell, EndOfRun end);

// A file the save could not write: which, where, and the reason in words.
struct FailedSave {
    SavedFile file = SavedFile::Settings;
    std::string path;
    std::string reason;
};

// The live values into ShellSettings (the memories) and the settings file written, and
// the kept tape's file when the tape is kept, each on its own. Answers the files that
// could not be saved: none when all was saved.
std::vector<FailedSave> SaveSettings(KeypadShell& shell);

// The display's connection lost under the run (platform::OnDisplayLost, the shell its
// context): the settings saved once, as at the end of the session, a failure told on
// standard error, since no box can be shown any more. Answers the run's exit code.
int SaveForLostDisplay(void* shell);

} // namespace shell
