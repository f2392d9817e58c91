/*
 * Translates between program text and commands by searching one small table in order.
 * CommandOfToken and TokenOfCommand share its rows, so what is written for a command reads back as
 * the same command.
 */
#include "programs/token_table.h"

#include <cstring>

namespace programs {

using namespace core;

// The length leaves out the terminator and must agree with the text, or CommandOfToken misses the
// row. Fewer rows than kTokenCount would leave zeroed ones, which TokenOfCommand(0) would find.
const TokenEntry TokenTable[kTokenCount] = {
    {"<M1R>", 5, kCmdMemory1Recall},
    {"<M1+>", 5, kCmdMemory1Add},
    {"<M1C>", 5, kCmdMemory1Clear},
    {"<M2R>", 5, kCmdMemory2Recall},
    {"<M2+>", 5, kCmdMemory2Add},
    {"<M2C>", 5, kCmdMemory2Clear},
    {"<+/->", 5, kCmdChangeSign},
    {"<1/x>", 5, kCmdReciprocal},
    {"<CLR>", 5, kCmdClear},
    {"<Fn1>", 5, FunctionKeyCommand(1)},
    {"<Fn2>", 5, FunctionKeyCommand(2)},
    {"<Fn3>", 5, FunctionKeyCommand(3)},
    {"<Fn4>", 5, FunctionKeyCommand(4)},
    {"<x-y>", 5, kCmdExchange},
    {"<Fn5>", 5, FunctionKeyCommand(5)},
    {"<Fn6>", 5, FunctionKeyCommand(6)},
    {"<Fn7>", 5, FunctionKeyCommand(7)},
    {"<Fn8>", 5, FunctionKeyCommand(8)},
    {"<Fn9>", 5, FunctionKeyCommand(9)},
    {"<Fn10>", 6, FunctionKeyCommand(10)},
    {"<Fn11>", 6, FunctionKeyCommand(11)},
};

// CommandOfChar repeats these characters in its switch, so a change here needs the same change
// there.
const char PlaybackCharMap[kPlaybackCharCount + 1] = "%()*+0123456789=./-";

CalcCommand CommandOfToken(const char* text, std::size_t length) {
    for (const TokenEntry& entry : TokenTable) {
        // Lengths are compared first, so memcmp stays within the given text, which needs no
        // terminator.
        if (entry.length == length && std::memcmp(entry.text, text, length) == 0) {
            return entry.command;
        }
    }
    return 0;
}

CalcCommand CommandOfChar(char c) {
    switch (c) {
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '.':
    case '/':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case '=':
        // The character's code is the command: '+' gives 43.
        return static_cast<unsigned char>(c);
    default:
        return 0;
    }
}

const TokenEntry* TokenOfCommand(CalcCommand command) {
    for (const TokenEntry& entry : TokenTable) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace programs
