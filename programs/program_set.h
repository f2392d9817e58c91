// Program sets: the function keys' names and programs in a small file of their own, the
// [Program keys] section of the settings file alone, so that keys made on one calculator
// can be carried to another. The key names, values and limits are the settings file's.
#pragma once

#include "programs/program_key.h"

#include <string>
#include <string_view>

namespace programs {

// What a set gives: for each key, a name and a program, each only where the set has it.
struct ProgramSet {
    ProgramKey keys[kKeyCount];
    bool name_given[kKeyCount] = {};
    bool program_given[kKeyCount] = {};
};

// Why a set was refused: the line (counted from 1), its text and the reason.
struct ProgramSetFault {
    int line = 0;
    std::string text;
    std::string reason;
};

// Reads a set strictly: blank lines, comments (";" or "#") and the [Program keys] header
// pass; any other section, a key that is not "FnN" or "FnN name" (N 1 to 11), a line that
// is no key=value, a line break inside a line and a name or program over its limit are
// refused. Blanks at either end of a key or value do not count. True with the set; false
// with the first fault, set then unspecified.
bool ReadProgramSet(std::string_view text, ProgramSet& set, ProgramSetFault& fault);

// True when every section header of the text is [Program keys] (or there is none): the text
// is meant as a set, not as a whole settings file.
bool HoldsProgramKeysAlone(std::string_view text);

// "Line N (text): reason", as the messages about a refused set name it.
std::string DescribeFault(const ProgramSetFault& fault);

// All eleven keys, name then program, Fn1 first, under a [Program keys] header.
std::string ProgramSetText(const StoredKeys& keys);

// Marks in changed the keys whose name or program the set would change; answers how many.
int KeysChangedBySet(const ProgramSet& set, const StoredKeys& keys, bool changed[kKeyCount]);

// Puts the set's names and programs into keys; what the set does not give stays.
void ApplyProgramSet(const ProgramSet& set, StoredKeys& keys);

} // namespace programs
