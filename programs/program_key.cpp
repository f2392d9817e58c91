/*
 * Fills the fixed buffers of a key and builds its button label, with one helper making each
 * bounded copy, so the limits of characters and bytes are kept in one place.
 */
#include "programs/program_key.h"

#include "core/commands.h"
#include "programs/code_points.h"

#include <cstdio>
#include <cstring>

namespace programs {

namespace {

std::size_t CopyLimited(char* buffer, std::size_t max_chars, std::size_t max_bytes,
                        const char* text) {
    // strnlen looks at no more than max_bytes, so an overlong text is not scanned to its end. The
    // buffer needs max_bytes + 1 bytes, the last for the terminator.
    std::size_t length = CutAtCodePoints({text, strnlen(text, max_bytes)}, max_chars, max_bytes);
    // memcpy needs text to lie outside buffer.
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return length;
}

} // namespace

std::size_t SetKeyName(ProgramKey& key, const char* text) {
    return CopyLimited(key.name, kNameLimit, kNameBytes, text);
}

std::size_t SetKeyProgram(ProgramKey& key, const char* text) {
    return CopyLimited(key.program, kProgramLimit, kProgramBytes, text);
}

int KeyIndexOfCommand(unsigned command) {
    if (command < core::kCmdFunctionKey1 || command > core::kCmdFunctionKey11) {
        return -1;
    }
    return static_cast<int>(command - core::kCmdFunctionKey1);
}

void KeyLabel(const ProgramKey& key, int number, char* label) {
    if (key.name[0] != '\0') {
        CopyLimited(label, kNameLimit, kNameBytes, key.name);
    } else {
        std::snprintf(label, kNameBytes + 1, "Fn%d", number);
    }
}

} // namespace programs
