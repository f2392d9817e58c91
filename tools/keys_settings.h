// The settings file for quorvane-keys: what start-up reads from it (the precision, the
// memories, the eleven names and programs) and the save of the save-and-quit sequence.
#pragma once

#include <string>

#include "programs/program_key.h"
#include "shell/shell_settings.h"
#include "tools/keys_session.h"

namespace tools {

// Reads the file at path as start-up does; what is missing gives its default, and a
// missing file is a first start. Without a desktop the window position's default is 0, 0.
// False, with a message naming the file and the reason, when a file is there but cannot be
// read (a folder, a named pipe, no permission, larger than 1 MiB): a script must not go on
// from the defaults unawares.
bool LoadKeysSettings(const std::string& path, shell::ShellSettings& settings,
                      programs::StoredKeys& keys, std::string& error);

// Saves the settings as the save-and-quit sequence does: settings as loaded or defaulted,
// with the session's precision, memories and StoredKeys. True when saved; false with the
// reason in *reason if given (a file that could not be read is never saved over).
bool SaveKeysSettings(const KeysSession& session, shell::ShellSettings settings,
                      const std::string& path, std::string* reason = nullptr);

} // namespace tools
