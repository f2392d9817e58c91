// Key tables 509 (with F5 to F11) and 510. Character rows match typed characters, case
// included; key rows a key with Shift, Ctrl and Alt exactly as written.
#include "resources/templates.h"

#include "platform/key_input.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using platform::KEY_ALT;
using platform::KEY_CTRL;
using platform::KEY_SHIFT;
using platform::KeyRowKind;
using platform::KeyTableRow;

constexpr KeyTableRow Char(char c, std::uint16_t command) {
    return KeyTableRow{KeyRowKind::Character, 0, static_cast<std::uint16_t>(c), command};
}
constexpr KeyTableRow Key(std::uint16_t key, std::uint32_t modifiers, std::uint16_t command) {
    return KeyTableRow{KeyRowKind::Key, modifiers, key, command};
}

// The rows both tables share: every command but "O&Ff" (1) and F5 to F11.
#define QUORVANE_SHARED_KEY_ROWS                                                                   \
    Key(platform::VK_ESCAPE, 0, 2), Key('L', 0, 3), Key('L', KEY_SHIFT, 3), Key('O', 0, 4),        \
        Key('O', KEY_SHIFT, 4), Key('P', 0, 5), Key('P', KEY_SHIFT, 5), Key('O', KEY_ALT, 6),      \
        Key('O', KEY_ALT | KEY_SHIFT, 6), Key('L', KEY_ALT, 7), Key('L', KEY_ALT | KEY_SHIFT, 7),  \
        Key('M', 0, 11), Key('M', KEY_SHIFT, 11), Key('M', KEY_ALT, 12),                           \
        Key('M', KEY_ALT | KEY_SHIFT, 12), Char('(', 40), Char(')', 41), Char('*', 42),            \
        Char('+', 43), Char('-', 45), Char('.', 46), Char('/', 47), Key('R', 0, 44),               \
        Key('R', KEY_SHIFT, 44), Char('0', 48), Char('1', 49), Char('2', 50), Char('3', 51),       \
        Char('4', 52), Char('5', 53), Char('6', 54), Char('7', 55), Char('8', 56), Char('9', 57),  \
        Char('=', 61), Key(platform::VK_RETURN, 0, 61), Key('T', 0, 5013),                         \
        Key('T', KEY_SHIFT, 5013), Key('S', 0, 5015), Key('S', KEY_SHIFT, 5015),                   \
        Key('C', 0, 5022), Key('C', KEY_SHIFT, 5022), Key('E', 0, 5025),                           \
        Key('E', KEY_SHIFT, 5025), Key(platform::VK_F1, 0, 5027),                                  \
        Key(platform::VK_F1 + 1, 0, 5028), Key(platform::VK_F1 + 2, 0, 5029),                      \
        Key(platform::VK_F1 + 3, 0, 5030), Key('Y', KEY_CTRL, kMenuCurrency),                      \
        Key('T', KEY_CTRL, kMenuAlwaysOnTop), Key(platform::VK_DELETE, 0, kMenuDelete),            \
        Key('8', KEY_CTRL, 40008), Key('9', KEY_CTRL, 40009), Key('0', KEY_CTRL, 40010),           \
        Key('1', KEY_CTRL, 40011), Key('2', KEY_CTRL, 40012), Key('3', KEY_CTRL, 40013),           \
        Key('4', KEY_CTRL, 40014), Key('5', KEY_CTRL, 40015),                                      \
        Key('U', KEY_CTRL, kMenuUserPositionsIcon), Key('F', KEY_CTRL, kMenuFont),                 \
        Key('K', KEY_CTRL, kMenuExtraKeys), Key('C', KEY_CTRL, kMenuCopy),                         \
        Key('X', KEY_CTRL, kMenuCut), Key('V', KEY_CTRL, kMenuPaste)

constexpr KeyTableRow kRows509[] = {
    Char('f', 1),
    Char('F', 1),
    QUORVANE_SHARED_KEY_ROWS,
    Key(platform::VK_F1 + 4, 0, 5031),
    Key(platform::VK_F1 + 5, 0, 5032),
    Key(platform::VK_F1 + 6, 0, 5033),
    Key(platform::VK_F1 + 7, 0, 5034),
    Key(platform::VK_F1 + 8, 0, 5035),
    Key(platform::VK_F1 + 9, 0, 5036),
    Key(platform::VK_F1 + 10, 0, 5037),
};

constexpr KeyTableRow kRows510[] = {
    Key('F', 0, 1),
    Key('F', KEY_SHIFT, 1),
    QUORVANE_SHARED_KEY_ROWS,
};

#undef QUORVANE_SHARED_KEY_ROWS

} // namespace

const platform::KeyTable kKeyTable509 = {kKeyTableExtraKeys, kRows509,
                                         sizeof(kRows509) / sizeof(kRows509[0])};
const platform::KeyTable kKeyTable510 = {kKeyTableCompact, kRows510,
                                         sizeof(kRows510) / sizeof(kRows510[0])};

} // namespace resources
