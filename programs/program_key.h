// The eleven function keys: each a name and a program text, held in fixed buffers with
// their terminators. Key number n (1..11) is entry n - 1 of a set; its command is
// kCmdFunctionKey1 + n - 1.
#pragma once

#include "core/commands.h"

#include <cstddef>

namespace programs {

inline constexpr int kKeyCount = 11;
// The limits count characters; the buffers hold that many of the longest UTF-8 ones.
inline constexpr std::size_t kProgramLimit = 128;
inline constexpr std::size_t kNameLimit = 15;
inline constexpr std::size_t kProgramBytes = 4 * kProgramLimit;
inline constexpr std::size_t kNameBytes = 4 * kNameLimit;
static_assert(core::kCmdFunctionKey11 - core::kCmdFunctionKey1 + 1 == kKeyCount);

struct ProgramKey {
    char name[kNameBytes + 1] = {};
    char program[kProgramBytes + 1] = {};
};

// The keys the calculator runs, labels and saves.
struct StoredKeys {
    ProgramKey keys[kKeyCount];
};

// The Program-a-Key dialog's copy, which recording and the dialog's editing change.
struct WorkingKeys {
    ProgramKey keys[kKeyCount];
};

// Replace a key's name or program; text past the limit of characters is cut off, never
// inside a character. Returns the number of bytes kept.
std::size_t SetKeyName(ProgramKey& key, const char* text);
std::size_t SetKeyProgram(ProgramKey& key, const char* text);

// The key index (0..10) of a function-key command, or -1 for any other command.
int KeyIndexOfCommand(unsigned command);

// What a key's button and the dialog's list show: the name, or "Fn%d" when it is empty.
// label must hold kNameBytes + 1 bytes.
void KeyLabel(const ProgramKey& key, int number, char* label);

} // namespace programs
