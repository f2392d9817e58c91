// The settings file for quorvane-keys: what start-up reads from it (the precision, the
// memories, the eleven names and programs) and the save of the save-and-quit sequence.
#pragma once

#include <string>

#include "programs/program_key.h"
#include "shell/shell_settings.h"
#include "tools/keys_session.h"

namespace tools {

// Reads the file at path as start-up does; what is missing gives its default. Without a
// desktop the window position's default is 0, 0. True when the file was read.
bool LoadKeysSettings(const std::string& path, shell::ShellSettings& settings,
                      programs::StoredKeys& keys);

// Saves the settings as the save-and-quit sequence does: settings as loaded or defaulted,
// with the session's precision, memories and StoredKeys. True when saved.
bool SaveKeysSettings(const KeysSession& session, shell::ShellSettings settings,
                      const std::string& path);

} // namespace tools
