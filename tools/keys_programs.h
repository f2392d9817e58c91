// --programs FILE of quorvane-keys: the function keys from a program set, read by the
// rules of the calculator's Import, or from a whole settings file, read as the calculator
// reads it at start-up, so the keys made in the window run in scripts.
#pragma once

#include <string>

#include "programs/program_key.h"

namespace tools {

// A file whose sections are all [Program keys] is a program set: its keys replace those it
// gives, and any fault refuses it. Any other file is a settings file: its eleven keys
// replace all of keys. True when taken; false with a message naming the file (and the line).
bool LoadKeysPrograms(const std::string& path, programs::StoredKeys& keys, std::string& error);

} // namespace tools
