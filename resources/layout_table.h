// The keypad window's 44 controls in their fixed order, which is also the order of the
// window's children: each its command, its caption, and its place in layout units (its
// column in the full and the compact layout before the widening for the precision, its
// row, and its width before widening). Template 501 stands every control at its full
// column + 5 and its row; the shell lays the window out again from the same rows.
#pragma once

#include "core/commands.h"

#include <array>
#include <cstdint>

namespace resources {

inline constexpr int kLayoutControlCount = 44;
inline constexpr int kCompactControlCount = 37; // the first 37 entries; Fn5-Fn11 follow
inline constexpr std::int16_t kNoCompactPlace = -1;

struct LayoutEntry {
    std::uint16_t command;
    const char* caption; // "" for the display
    std::int16_t full_x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t compact_x; // kNoCompactPlace for Fn5 to Fn11
};

// The rows are built in a function so that they can name the commands without "core::".
constexpr std::array<LayoutEntry, kLayoutControlCount> LayoutRows() {
    using namespace core;
    return {{
        {kCmdMemory1Add, "Mem  &One +", 0, 5, 65, 0},
        {kCmdMemory1Recall, "Mem  1 &Recall", 0, 25, 65, 0},
        {kCmdMemory1Clear, "Mem 1 c&Lear", 0, 45, 65, 0},
        {kCmdMemory2Add, "Mem  2 +", 0, 65, 65, 0},
        {kCmdMemory2Recall, "Mem  2 Recall", 0, 85, 65, 0},
        {kCmdMemory2Clear, "Mem 2 Clear", 0, 105, 65, 0},
        {kCmdOff, "O&Ff", 0, 125, 30, 0},
        {kCmdProgram, "&Program", 35, 125, 30, 35},
        {kCmdOpenParen, "&(", 70, 5, 30, 70},
        {kCmdCloseParen, "&)", 105, 5, 30, 105},
        {kCmdReciprocal, "1/x", 70, 25, 30, 70},
        {kCmdExchange, "x<->y", 105, 25, 30, 105},
        {kCmdPercent, "&%", 70, 45, 30, 70},
        {kCmdChangeSign, "+/-", 105, 45, 30, 105},
        {FunctionKeyCommand(1), "Fn1", 70, 65, 65, 70},
        {FunctionKeyCommand(2), "Fn2", 70, 85, 65, 70},
        {FunctionKeyCommand(3), "Fn3", 70, 105, 65, 70},
        {FunctionKeyCommand(4), "Fn4", 70, 125, 65, 70},
        {kCmdDisplayTape, "", 210, 5, 100, 140},
        {kCmdDigit7, "&7", 210, 25, 30, 140},
        {kCmdDigit4, "&4", 210, 45, 30, 140},
        {kCmdDigit1, "&1", 210, 65, 30, 140},
        {kCmdClearEntry, "C&E", 210, 85, 30, 140},
        {kCmdAdd, "+", 210, 105, 30, 140},
        {kCmdClear, "&C", 210, 125, 30, 140},
        {kCmdDigit8, "&8", 245, 25, 30, 175},
        {kCmdDigit5, "&5", 245, 45, 30, 175},
        {kCmdDigit2, "&2", 245, 65, 30, 175},
        {kCmdDigit0, "&0", 245, 85, 30, 175},
        {kCmdMultiply, "*", 245, 105, 30, 175},
        {kCmdEquals, "=", 245, 125, 30, 175},
        {kCmdDigit9, "&9", 280, 25, 30, 210},
        {kCmdDigit6, "&6", 280, 45, 30, 210},
        {kCmdDigit3, "&3", 280, 65, 30, 210},
        {kCmdPoint, ".", 280, 85, 30, 210},
        {kCmdSubtract, "-", 280, 105, 30, 210},
        {kCmdDivide, "/", 280, 125, 30, 210},
        {FunctionKeyCommand(5), "Fn5", 140, 5, 65, kNoCompactPlace},
        {FunctionKeyCommand(6), "Fn6", 140, 25, 65, kNoCompactPlace},
        {FunctionKeyCommand(7), "Fn7", 140, 45, 65, kNoCompactPlace},
        {FunctionKeyCommand(8), "Fn8", 140, 65, 65, kNoCompactPlace},
        {FunctionKeyCommand(9), "Fn9", 140, 85, 65, kNoCompactPlace},
        {FunctionKeyCommand(10), "Fn10", 140, 105, 65, kNoCompactPlace},
        {FunctionKeyCommand(11), "Fn11", 140, 125, 65, kNoCompactPlace},
    }};
}

inline constexpr std::array<LayoutEntry, kLayoutControlCount> kLayoutTable = LayoutRows();

} // namespace resources
