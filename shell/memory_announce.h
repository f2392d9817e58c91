// The memories heard: after a memory add or clear pressed by the user, a screen reader is
// told what the memory holds now, "Memory 1, 5", as it is told each new result. The
// steps of a function key's program are not told one by one.
#pragma once

#include "core/commands.h"
#include "core/value_caption.h"

#include <string>

namespace shell {

struct KeypadShell;

// The words for memory 1 or 2 holding the value, its number as a reader says it.
std::string MemoryWords(int memory, double value, const core::ValueCaptionFormat& format);

// After a command pressed by the user: tells the memory's value if the command added to a
// memory or cleared it.
void AnnounceMemory(KeypadShell& shell, core::CalcCommand command);

} // namespace shell
