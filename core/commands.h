// The keypad commands' identifiers and the menu items the core greys. Digits, the point,
// the operators, the parentheses, percent and equals are their characters' codes.
#pragma once

#include <cstdint>

namespace core {

using CalcCommand = std::uint16_t;

inline constexpr CalcCommand kCmdDigit0 = 48;
inline constexpr CalcCommand kCmdDigit9 = 57;
inline constexpr CalcCommand kCmdPoint = 46;
inline constexpr CalcCommand kCmdAdd = 43;
inline constexpr CalcCommand kCmdSubtract = 45;
inline constexpr CalcCommand kCmdMultiply = 42;
inline constexpr CalcCommand kCmdDivide = 47;
inline constexpr CalcCommand kCmdOpenParen = 40;
inline constexpr CalcCommand kCmdCloseParen = 41;
inline constexpr CalcCommand kCmdEquals = 61;
inline constexpr CalcCommand kCmdPercent = 37;
inline constexpr CalcCommand kCmdReciprocal = 44;
inline constexpr CalcCommand kCmdExchange = 5013;
inline constexpr CalcCommand kCmdChangeSign = 5015;
inline constexpr CalcCommand kCmdClear = 5022;
inline constexpr CalcCommand kCmdClearEntry = 5025;
inline constexpr CalcCommand kCmdOff = 1;

inline constexpr CalcCommand kCmdMemory1Clear = 3;
inline constexpr CalcCommand kCmdMemory2Clear = 7;
inline constexpr CalcCommand kCmdMemory1Add = 4;
inline constexpr CalcCommand kCmdMemory2Add = 6;
inline constexpr CalcCommand kCmdMemory1Recall = 11;
inline constexpr CalcCommand kCmdMemory2Recall = 12;
inline constexpr CalcCommand kCmdCopy = 57634;
inline constexpr CalcCommand kCmdPaste = 57637;
inline constexpr CalcCommand kCmdDisplayTape = 5026;

// Function keys Fn1..Fn11 (not keypad commands: the programs' player runs them).
inline constexpr CalcCommand kCmdFunctionKey1 = 5027;
inline constexpr CalcCommand kCmdFunctionKey11 = 5037;

// Commands beyond the keypad's own, numbered above all of its menu items: keeping the tape
// between runs, saving and copying it, and exporting and importing the function keys.
inline constexpr CalcCommand kCmdKeepTape = 57700;
inline constexpr CalcCommand kCmdSaveTapeAs = 57701;
inline constexpr CalcCommand kCmdCopyTape = 57702;
inline constexpr CalcCommand kCmdExportPrograms = 57703;
inline constexpr CalcCommand kCmdImportPrograms = 57704;

// Notifications of the display tape.
inline constexpr std::uint16_t kNotifySelectionChange = 1;
inline constexpr std::uint16_t kNotifyKillFocus = 4;

// Menu items: the precision items greyed during entry, and Paste.
inline constexpr int kMenuCurrency = 40002;
inline constexpr int kMenuPrecision8 = 40008;
inline constexpr int kMenuPrecision15 = 40015;
inline constexpr int kMenuPaste = kCmdPaste;

// The memory recall buttons whose captions show the memories.
inline constexpr int kButtonMemory1Recall = kCmdMemory1Recall;
inline constexpr int kButtonMemory2Recall = kCmdMemory2Recall;

} // namespace core
