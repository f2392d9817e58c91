// Dialog 501: the keypad window, of the class "Quorvane". Its controls are the layout
// table's, in its order (also the order of the window's children): each stands at its
// full-layout column + 5 and its row, with its table width; buttons are 14 units high,
// the display 53.
#include "core/commands.h"
#include "resources/templates.h"

#include "resources/layout_table.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace core;
using platform::ControlKind;
using platform::ControlTemplate;

// "O&Ff" is the default push button; the display is a drop-down list with a scroll bar.
constexpr ControlTemplate Control(const LayoutEntry& entry) {
    const auto x = static_cast<std::int16_t>(entry.full_x + 5);
    if (entry.command == kCmdDisplayTape) {
        return ControlTemplate{ControlKind::DropDownList,
                               entry.command,
                               entry.caption,
                               x,
                               entry.y,
                               entry.width,
                               53,
                               platform::WS_VSCROLL,
                               0};
    }
    const ControlKind kind =
        entry.command == kCmdOff ? ControlKind::DefPushButton : ControlKind::PushButton;
    return ControlTemplate{kind, entry.command, entry.caption, x, entry.y, entry.width, 14, 0, 0};
}

constexpr std::array<ControlTemplate, kLayoutControlCount> KeypadControls() {
    std::array<ControlTemplate, kLayoutControlCount> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i] = Control(kLayoutTable[i]);
    }
    return controls;
}

constexpr std::array<ControlTemplate, kLayoutControlCount> kKeypadControls = KeypadControls();

// What a screen reader says of the keys: plain words for the captions' abbreviations and
// signs, and what each does. The keys that run them come from the key table in force.
using platform::AccessibleCaption;
using platform::ControlAccess;

constexpr ControlAccess Key(std::uint16_t id, const char* name, const char* description) {
    return ControlAccess{id, name, description, AccessibleCaption::Ignored, -1, false};
}
constexpr ControlAccess Recall(std::uint16_t id, const char* name, const char* description) {
    return ControlAccess{id, name, description, AccessibleCaption::Value, -1, false};
}
constexpr ControlAccess FunctionKey(std::uint16_t id, const char* name) {
    return ControlAccess{id, name, "run the key's program", AccessibleCaption::Replaces, -1, false};
}

constexpr ControlAccess kKeypadAccess[] = {
    Key(kCmdMemory1Add, "Memory 1 add", "add the current value to memory 1"),
    Recall(kCmdMemory1Recall, "Memory 1 recall", "use memory 1 as the next operand"),
    Key(kCmdMemory1Clear, "Memory 1 clear", "set memory 1 to zero"),
    Key(kCmdMemory2Add, "Memory 2 add", "add the current value to memory 2"),
    Recall(kCmdMemory2Recall, "Memory 2 recall", "use memory 2 as the next operand"),
    Key(kCmdMemory2Clear, "Memory 2 clear", "set memory 2 to zero"),
    Key(kCmdOff, "Off", "end the calculator, saving its settings"),
    Key(kCmdProgram, "Program", "open the Program a Key dialog"),
    Key(kCmdOpenParen, "Open parenthesis", "hold back one operation"),
    Key(kCmdCloseParen, "Close parenthesis", "let the held operation go"),
    Key(kCmdReciprocal, "Reciprocal", "one divided by the current value"),
    Key(kCmdExchange, "Exchange x and y", "exchange the two operands"),
    Key(kCmdPercent, "Percent", "percentage"),
    Key(kCmdChangeSign, "Change sign", "change the sign of the current value"),
    FunctionKey(FunctionKeyCommand(1), "Function key 1"),
    FunctionKey(FunctionKeyCommand(2), "Function key 2"),
    FunctionKey(FunctionKeyCommand(3), "Function key 3"),
    FunctionKey(FunctionKeyCommand(4), "Function key 4"),
    Key(kCmdDisplayTape, "Display", "the current value; earlier results below it"),
    Key(kCmdClearEntry, "Clear entry", "clear the number being typed"),
    Key(kCmdAdd, "Plus", "add"),
    Key(kCmdClear, "Clear", "clear the calculation"),
    Key(kCmdMultiply, "Times", "multiply"),
    Key(kCmdEquals, "Equals", "complete the calculation"),
    Key(kCmdPoint, "Point", "decimal point"),
    Key(kCmdSubtract, "Minus", "subtract"),
    Key(kCmdDivide, "Divided by", "divide"),
    FunctionKey(FunctionKeyCommand(5), "Function key 5"),
    FunctionKey(FunctionKeyCommand(6), "Function key 6"),
    FunctionKey(FunctionKeyCommand(7), "Function key 7"),
    FunctionKey(FunctionKeyCommand(8), "Function key 8"),
    FunctionKey(FunctionKeyCommand(9), "Function key 9"),
    FunctionKey(FunctionKeyCommand(10), "Function key 10"),
    FunctionKey(FunctionKeyCommand(11), "Function key 11"),
};

} // namespace

const platform::DialogTemplate kKeypadTemplate = {
    kKeypadDialog,
    platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_MINIMIZEBOX,
    0,
    0,
    321,
    144,
    "Quorvane ver. 1.3a",
    kKeypadClass,
    kKeypadMenu,
    nullptr, // the system font
    0,
    kKeypadControls.data(),
    kLayoutControlCount,
    kKeypadAccess,
    sizeof(kKeypadAccess) / sizeof(kKeypadAccess[0]),
};

} // namespace resources
