// Key tables 509 (with F5 to F11) and 510. Character rows match typed characters, case
// included; key rows a key with Shift, Ctrl and Alt exactly as written.
#include "core/commands.h"
#include "resources/templates.h"

#include "platform/base/key_input.h"
#include "resources/resource_ids.h"

#include <array>
#include <cstddef>
#include <utility>

namespace resources {
namespace {

using platform::KEY_ALT;
using platform::KEY_CTRL;
using platform::KEY_SHIFT;
using platform::KeyRowKind;
using platform::KeyTableRow;
using platform::VK_DELETE;
using platform::VK_ESCAPE;
using platform::VK_F1;
using platform::VK_RETURN;
using namespace core;

constexpr KeyTableRow Char(char c, std::uint16_t command) {
    return KeyTableRow{KeyRowKind::Character, 0, static_cast<std::uint16_t>(c), command};
}
constexpr KeyTableRow Key(std::uint16_t key, std::uint32_t modifiers, std::uint16_t command) {
    return KeyTableRow{KeyRowKind::Key, modifiers, key, command};
}
// F1 runs Fn1, and so on.
constexpr KeyTableRow FunctionKeyRow(int n) {
    return Key(static_cast<std::uint16_t>(VK_F1 + n - 1), 0, FunctionKeyCommand(n));
}

// The rows of the given arrays one after the other.
template <std::size_t... N>
constexpr std::array<KeyTableRow, (N + ...)> Join(const KeyTableRow (&... parts)[N]) {
    std::array<KeyTableRow, (N + ...)> rows{};
    std::size_t at = 0;
    for (auto part : {std::pair<const KeyTableRow*, std::size_t>{parts, N}...}) {
        for (std::size_t i = 0; i < part.second; ++i) {
            rows[at++] = part.first[i];
        }
    }
    return rows;
}

// The rows both tables share: every command but "O&Ff" and F5 to F11.
constexpr KeyTableRow kSharedRows[] = {
    Key(VK_ESCAPE, 0, kCmdEscape),
    Key('L', 0, kCmdMemory1Clear),
    Key('L', KEY_SHIFT, kCmdMemory1Clear),
    Key('O', 0, kCmdMemory1Add),
    Key('O', KEY_SHIFT, kCmdMemory1Add),
    Key('P', 0, kCmdProgram),
    Key('P', KEY_SHIFT, kCmdProgram),
    Key('O', KEY_ALT, kCmdMemory2Add),
    Key('O', KEY_ALT | KEY_SHIFT, kCmdMemory2Add),
    Key('L', KEY_ALT, kCmdMemory2Clear),
    Key('L', KEY_ALT | KEY_SHIFT, kCmdMemory2Clear),
    Key('M', 0, kCmdMemory1Recall),
    Key('M', KEY_SHIFT, kCmdMemory1Recall),
    Key('M', KEY_ALT, kCmdMemory2Recall),
    Key('M', KEY_ALT | KEY_SHIFT, kCmdMemory2Recall),
    Char('(', kCmdOpenParen),
    Char(')', kCmdCloseParen),
    Char('*', kCmdMultiply),
    Char('+', kCmdAdd),
    Char('-', kCmdSubtract),
    Char('.', kCmdPoint),
    Char('/', kCmdDivide),
    Key('R', 0, kCmdReciprocal),
    Key('R', KEY_SHIFT, kCmdReciprocal),
    Char('0', kCmdDigit0),
    Char('1', kCmdDigit1),
    Char('2', kCmdDigit2),
    Char('3', kCmdDigit3),
    Char('4', kCmdDigit4),
    Char('5', kCmdDigit5),
    Char('6', kCmdDigit6),
    Char('7', kCmdDigit7),
    Char('8', kCmdDigit8),
    Char('9', kCmdDigit9),
    Char('=', kCmdEquals),
    Key(VK_RETURN, 0, kCmdEquals),
    Key('T', 0, kCmdExchange),
    Key('T', KEY_SHIFT, kCmdExchange),
    Key('S', 0, kCmdChangeSign),
    Key('S', KEY_SHIFT, kCmdChangeSign),
    Key('C', 0, kCmdClear),
    Key('C', KEY_SHIFT, kCmdClear),
    Key('E', 0, kCmdClearEntry),
    Key('E', KEY_SHIFT, kCmdClearEntry),
    FunctionKeyRow(1),
    FunctionKeyRow(2),
    FunctionKeyRow(3),
    FunctionKeyRow(4),
    Key('Y', KEY_CTRL, kCmdCurrency),
    Key('T', KEY_CTRL, kCmdAlwaysOnTop),
    Key(VK_DELETE, 0, kCmdDelete),
    Key('8', KEY_CTRL, PrecisionCommandOf(8)),
    Key('9', KEY_CTRL, PrecisionCommandOf(9)),
    Key('0', KEY_CTRL, PrecisionCommandOf(10)),
    Key('1', KEY_CTRL, PrecisionCommandOf(11)),
    Key('2', KEY_CTRL, PrecisionCommandOf(12)),
    Key('3', KEY_CTRL, PrecisionCommandOf(13)),
    Key('4', KEY_CTRL, PrecisionCommandOf(14)),
    Key('5', KEY_CTRL, PrecisionCommandOf(15)),
    Key('U', KEY_CTRL, kCmdUserPositionsIcon),
    Key('F', KEY_CTRL, kCmdFont),
    Key('K', KEY_CTRL, kCmdExtraKeys),
    Key('C', KEY_CTRL, kCmdCopy),
    Key('X', KEY_CTRL, kCmdCut),
    Key('V', KEY_CTRL, kCmdPaste),
};

// Table 509: "O&Ff" by the typed "f" and "F", the shared rows, F5 to F11.
constexpr KeyTableRow kOffByChar[] = {Char('f', kCmdOff), Char('F', kCmdOff)};
constexpr KeyTableRow kFunctionKeys5To11[] = {
    FunctionKeyRow(5), FunctionKeyRow(6),  FunctionKeyRow(7),  FunctionKeyRow(8),
    FunctionKeyRow(9), FunctionKeyRow(10), FunctionKeyRow(11),
};
constexpr auto kRows509 = Join(kOffByChar, kSharedRows, kFunctionKeys5To11);

// Table 510: "O&Ff" by the F key with or without Shift, and the shared rows.
constexpr KeyTableRow kOffByKey[] = {Key('F', 0, kCmdOff), Key('F', KEY_SHIFT, kCmdOff)};
constexpr auto kRows510 = Join(kOffByKey, kSharedRows);

} // namespace

const platform::KeyTable kKeyTable509 = {kKeyTableExtraKeys, kRows509.data(), kRows509.size()};
const platform::KeyTable kKeyTable510 = {kKeyTableCompact, kRows510.data(), kRows510.size()};

} // namespace resources
