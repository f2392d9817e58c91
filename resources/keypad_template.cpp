// Dialog 501: the keypad window, of the class "Quorvane". Every control stands at its
// full-layout column + 5 and its row, with its table width; buttons are 14 units high,
// the display 53. The order is the layout table's, which is also the order of the
// window's children.
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

constexpr ControlTemplate Button(std::uint16_t id, const char* text, int x, int y, int cx) {
    return ControlTemplate{ControlKind::PushButton,
                           id,
                           text,
                           static_cast<std::int16_t>(x + 5),
                           static_cast<std::int16_t>(y),
                           static_cast<std::int16_t>(cx),
                           14,
                           0,
                           0};
}

constexpr ControlTemplate kKeypadControls[] = {
    Button(4, "Mem  &One +", 0, 5, 65),
    Button(11, "Mem  1 &Recall", 0, 25, 65),
    Button(3, "Mem 1 c&Lear", 0, 45, 65),
    Button(6, "Mem  2 +", 0, 65, 65),
    Button(12, "Mem  2 Recall", 0, 85, 65),
    Button(7, "Mem 2 Clear", 0, 105, 65),
    {ControlKind::DefPushButton, 1, "O&Ff", 5, 125, 30, 14, 0, 0},
    Button(5, "&Program", 35, 125, 30),
    Button(40, "&(", 70, 5, 30),
    Button(41, "&)", 105, 5, 30),
    Button(44, "1/x", 70, 25, 30),
    Button(5013, "x<->y", 105, 25, 30),
    Button(37, "&%", 70, 45, 30),
    Button(5015, "+/-", 105, 45, 30),
    Button(5027, "Fn1", 70, 65, 65),
    Button(5028, "Fn2", 70, 85, 65),
    Button(5029, "Fn3", 70, 105, 65),
    Button(5030, "Fn4", 70, 125, 65),
    {ControlKind::DropDownList, kDisplayTape, "", 215, 5, 100, 53, platform::WS_VSCROLL, 0},
    Button(55, "&7", 210, 25, 30),
    Button(52, "&4", 210, 45, 30),
    Button(49, "&1", 210, 65, 30),
    Button(5025, "C&E", 210, 85, 30),
    Button(43, "+", 210, 105, 30),
    Button(5022, "&C", 210, 125, 30),
    Button(56, "&8", 245, 25, 30),
    Button(53, "&5", 245, 45, 30),
    Button(50, "&2", 245, 65, 30),
    Button(48, "&0", 245, 85, 30),
    Button(42, "*", 245, 105, 30),
    Button(61, "=", 245, 125, 30),
    Button(57, "&9", 280, 25, 30),
    Button(54, "&6", 280, 45, 30),
    Button(51, "&3", 280, 65, 30),
    Button(46, ".", 280, 85, 30),
    Button(45, "-", 280, 105, 30),
    Button(47, "/", 280, 125, 30),
    Button(5031, "Fn5", 140, 5, 65),
    Button(5032, "Fn6", 140, 25, 65),
    Button(5033, "Fn7", 140, 45, 65),
    Button(5034, "Fn8", 140, 65, 65),
    Button(5035, "Fn9", 140, 85, 65),
    Button(5036, "Fn10", 140, 105, 65),
    Button(5037, "Fn11", 140, 125, 65),
};

static_assert(sizeof(kKeypadControls) / sizeof(kKeypadControls[0]) == 44);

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
    Key(4, "Memory 1 add", "add the current value to memory 1"),
    Recall(11, "Memory 1 recall", "use memory 1 as the next operand"),
    Key(3, "Memory 1 clear", "set memory 1 to zero"),
    Key(6, "Memory 2 add", "add the current value to memory 2"),
    Recall(12, "Memory 2 recall", "use memory 2 as the next operand"),
    Key(7, "Memory 2 clear", "set memory 2 to zero"),
    Key(1, "Off", "end the calculator, saving its settings"),
    Key(5, "Program", "open the Program a Key dialog"),
    Key(40, "Open parenthesis", "hold back one operation"),
    Key(41, "Close parenthesis", "let the held operation go"),
    Key(44, "Reciprocal", "one divided by the current value"),
    Key(5013, "Exchange x and y", "exchange the two operands"),
    Key(37, "Percent", "percentage"),
    Key(5015, "Change sign", "change the sign of the current value"),
    FunctionKey(5027, "Function key 1"),
    FunctionKey(5028, "Function key 2"),
    FunctionKey(5029, "Function key 3"),
    FunctionKey(5030, "Function key 4"),
    Key(kDisplayTape, "Display", "the current value; earlier results below it"),
    Key(5025, "Clear entry", "clear the number being typed"),
    Key(43, "Plus", "add"),
    Key(5022, "Clear", "clear the calculation"),
    Key(42, "Times", "multiply"),
    Key(61, "Equals", "complete the calculation"),
    Key(46, "Point", "decimal point"),
    Key(45, "Minus", "subtract"),
    Key(47, "Divided by", "divide"),
    FunctionKey(5031, "Function key 5"),
    FunctionKey(5032, "Function key 6"),
    FunctionKey(5033, "Function key 7"),
    FunctionKey(5034, "Function key 8"),
    FunctionKey(5035, "Function key 9"),
    FunctionKey(5036, "Function key 10"),
    FunctionKey(5037, "Function key 11"),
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
    kKeypadControls,
    44,
    kKeypadAccess,
    sizeof(kKeypadAccess) / sizeof(kKeypadAccess[0]),
};

} // namespace resources
