// The two tables that recorder and player share: the 21 tokens of the program text and
// the 19 characters that stand for their own command, with the three look-ups over them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/commands.h"

namespace programs {

using core::CalcCommand; // 0 is no command

struct TokenEntry {
    const char* text;
    std::uint8_t length;
    CalcCommand command;
};

inline constexpr int kTokenCount = 21;
inline constexpr int kPlaybackCharCount = 19;

// In this order: the recorder writes, and the player reads, exactly these texts.
extern const TokenEntry TokenTable[kTokenCount];

// Each of these characters runs the command whose identifier is the character's code.
extern const char PlaybackCharMap[kPlaybackCharCount + 1];

// The command of a token text matched exactly (case matters), or 0.
CalcCommand CommandOfToken(const char* text, std::size_t length);

// The command of a program character, or 0 for every character outside PlaybackCharMap.
CalcCommand CommandOfChar(char c);

// The token written for a command, or null when the command has none.
const TokenEntry* TokenOfCommand(CalcCommand command);

} // namespace programs
