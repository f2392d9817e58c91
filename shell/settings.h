// Loading and saving ShellSettings and the function keys' names and programs in the
// settings file QUORVANE.INI, by the table of its keys (settings_keys.h). The file is read
// once at start-up and written once, in full, by the save-and-quit sequence: each save
// reads the file as it is then, writes the table's keys into it and puts it back in one
// atomic save, so whatever else the file holds stays.
#pragma once

#include "platform/system/profile.h"
#include "programs/program_key.h"
#include "shell/shell_settings.h"

#include <cstdint>
#include <string>

namespace shell {

// $XDG_CONFIG_HOME/quorvane/QUORVANE.INI (~/.config/quorvane/QUORVANE.INI by default).
std::string SettingsFilePath();

// "No. of significant figures", which start-up needs before the window is created.
std::int16_t ReadPrecisionSetting(const platform::Profile& profile);

// Every key of the table into settings and keys; what is missing or cannot be read gives
// its default. centred gives the defaults of "X pos" and "Y pos", which the caller works
// out from the desktop and the window as first created (CentredPosition).
void ReadShellSettings(ShellSettings& settings, programs::StoredKeys& keys,
                       const platform::Profile& profile, WindowPosition centred);

// The table's keys, in their order, into profile; a key written only once set is left out
// while its value is the default and the file does not hold it.
void WriteShellSettings(const ShellSettings& settings, const programs::StoredKeys& keys,
                        platform::Profile& profile);

// Reads the file at path. True when it was read, false when it is missing or unreadable
// (everything then has its default).
bool LoadShellSettings(ShellSettings& settings, programs::StoredKeys& keys, WindowPosition centred,
                       const std::string& path);

// Writes the table's keys into the file at path, keeping the rest of it, in one atomic save;
// the folder is made when needed. True when saved, false when the file could not be
// written, with the system's reason in *reason if given; the old file then stays as it
// was (a file that cannot be read, is read-only or is no regular file is never replaced).
bool SaveShellSettings(const ShellSettings& settings, const programs::StoredKeys& keys,
                       const std::string& path, std::string* reason = nullptr);

} // namespace shell
