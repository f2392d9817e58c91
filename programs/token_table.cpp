#include "programs/token_table.h"

#include <cstring>

namespace programs {

const TokenEntry TokenTable[kTokenCount] = {
    {"<M1R>", 5, 11},    {"<M1+>", 5, 4},    {"<M1C>", 5, 3},    {"<M2R>", 5, 12},
    {"<M2+>", 5, 6},     {"<M2C>", 5, 7},    {"<+/->", 5, 5015}, {"<1/x>", 5, 44},
    {"<CLR>", 5, 5022},  {"<Fn1>", 5, 5027}, {"<Fn2>", 5, 5028}, {"<Fn3>", 5, 5029},
    {"<Fn4>", 5, 5030},  {"<x-y>", 5, 5013}, {"<Fn5>", 5, 5031}, {"<Fn6>", 5, 5032},
    {"<Fn7>", 5, 5033},  {"<Fn8>", 5, 5034}, {"<Fn9>", 5, 5035}, {"<Fn10>", 6, 5036},
    {"<Fn11>", 6, 5037},
};

const char PlaybackCharMap[kPlaybackCharCount + 1] = "%()*+0123456789=./-";

CalcCommand CommandOfToken(const char* text, std::size_t length) {
    for (const TokenEntry& entry : TokenTable) {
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
