// What the user is told about the settings file. A file that cannot be read or is
// read-only is found at start-up and said once; this session's settings are then never
// saved over it. A save that fails unforeseen is told at the end: in a box when the user
// ended the calculator, on standard error when the session ended it (a box would hold up
// the logout); either way the program ends with exit code 1.
#pragma once

#include <string>

namespace shell {

struct KeypadShell;

// How the run is ending: by the user (Off, the close command) or by the session (the
// desktop logging out, SIGTERM, SIGHUP).
enum class EndOfRun { User, Session };

// Looks at the settings file before it is read.
void CheckSettingsFile(KeypadShell& shell);
// Whether the file found then cannot be read, is read-only or was too large to be read:
// this run leaves it alone.
bool SettingsFileKept(const KeypadShell& shell);
// Shows the start-up box for a kept file (once the window is up); nothing otherwise.
void TellOfKeptSettingsFile(const KeypadShell& shell);
// The files the save-and-quit sequence writes.
enum class SavedFile { Settings, KeptTape };

// Tells that the save of that file failed, for the reason given.
void TellOfFailedSave(SavedFile file, const std::string& path, const std::string& reason,
                      EndOfRun end);

} // namespace shell
