// The commands' identifiers: the keypad's, the function keys', the menus' and the few the
// key tables send with no handler. A command's button or menu item has the command's
// number, so these are also the numbers of the keypad's buttons, its display tape and its
// menu items. Digits, the point, the operators, the parentheses, percent and equals are
// their characters' codes. This is the one home of these numbers: the other layers use
// these names.
#pragma once

#include <cstdint>

namespace core {

using CalcCommand = std::uint16_t;

inline constexpr CalcCommand kCmdDigit0 = 48;
inline constexpr CalcCommand kCmdDigit1 = 49;
inline constexpr CalcCommand kCmdDigit2 = 50;
inline constexpr CalcCommand kCmdDigit3 = 51;
inline constexpr CalcCommand kCmdDigit4 = 52;
inline constexpr CalcCommand kCmdDigit5 = 53;
inline constexpr CalcCommand kCmdDigit6 = 54;
inline constexpr CalcCommand kCmdDigit7 = 55;
inline constexpr CalcCommand kCmdDigit8 = 56;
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

// "&Program": opens the Program-a-Key dialog.
inline constexpr CalcCommand kCmdProgram = 5;

// Function keys Fn1..Fn11 (not keypad commands: the programs' player runs them), one run
// of numbers: the player and the key feedback count from the first.
inline constexpr CalcCommand kCmdFunctionKey1 = 5027;
inline constexpr CalcCommand kCmdFunctionKey11 = 5037;

// The command of function key n (1..11).
constexpr CalcCommand FunctionKeyCommand(int n) {
    return static_cast<CalcCommand>(kCmdFunctionKey1 + n - 1);
}
static_assert(FunctionKeyCommand(11) == kCmdFunctionKey11);

// The Configure and Help menus' commands (the precision items are below).
inline constexpr CalcCommand kCmdAlwaysOnTop = 40003;
inline constexpr CalcCommand kCmdHelpContents = 40005;
inline constexpr CalcCommand kCmdUsingHelp = 40006;
inline constexpr CalcCommand kCmdUserPositionsIcon = 40016;
inline constexpr CalcCommand kCmdFont = 40017;
inline constexpr CalcCommand kCmdExtraKeys = 40018;
inline constexpr CalcCommand kCmdAbout = 57669;

// Sent by Esc, Delete and Ctrl+X through the key tables; the keypad window has no handler
// for them (Delete and Cut are items of the Program-a-Key dialog's menu).
inline constexpr CalcCommand kCmdEscape = 2;
inline constexpr CalcCommand kCmdDelete = 40004;
inline constexpr CalcCommand kCmdCut = 57635;

// Commands beyond the keypad's own, numbered above all of its menu items: keeping the tape
// between runs, saving and copying it, and exporting and importing the function keys.
inline constexpr CalcCommand kCmdKeepTape = 57700;
inline constexpr CalcCommand kCmdSaveTapeAs = 57701;
inline constexpr CalcCommand kCmdCopyTape = 57702;
inline constexpr CalcCommand kCmdExportPrograms = 57703;
inline constexpr CalcCommand kCmdImportPrograms = 57704;
// The paper strip: its window shown or closed, and what can be done with the strip.
inline constexpr CalcCommand kCmdPaperStrip = 57705;
inline constexpr CalcCommand kCmdCopyStrip = 57706;
inline constexpr CalcCommand kCmdSaveStripAs = 57707;
inline constexpr CalcCommand kCmdPrintStrip = 57708;
inline constexpr CalcCommand kCmdClearStrip = 57709;

// Notifications of the display tape: the combo box's own numbers (the keypad window's
// procedure, shell/keypad_window_proc.cpp, holds them to CBN_SELCHANGE and CBN_KILLFOCUS).
inline constexpr std::uint16_t kNotifySelectionChange = 1;
inline constexpr std::uint16_t kNotifyKillFocus = 4;

// "&Currency" and 8 to 15 significant figures, the items the core greys during entry. The
// items of 8 to 15 figures are one run of numbers: the precision commands count from the
// first.
inline constexpr CalcCommand kCmdCurrency = 40002;
inline constexpr CalcCommand kCmdPrecision8 = 40008;
inline constexpr CalcCommand kCmdPrecision15 = 40015;

// The command of 8 to 15 significant figures.
constexpr CalcCommand PrecisionCommandOf(int figures) {
    return static_cast<CalcCommand>(kCmdPrecision8 + (figures - 8));
}
static_assert(PrecisionCommandOf(15) == kCmdPrecision15);

} // namespace core
