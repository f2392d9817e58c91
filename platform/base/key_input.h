// Keys as messages: the virtual-key numbers of WM_KEYDOWN and WM_KEYUP, and what their
// lparam carries. Key events are taken from the desktop before any widget sees them and
// queued as these messages; TranslateMessage makes the characters from the key-downs.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// The numbers are the old platform's. Letters and digits are their upper-case character
// codes ('A'..'Z', '0'..'9'). Keys without a number of their own below come as VK_OTHER +
// their character code when they type one (punctuation), else as VK_UNKNOWN.
enum : std::uint16_t {
    VK_UNKNOWN = 0,
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13, // both Enter keys
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_ALT = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_F1 = 112,
    VK_F10 = 121,
    VK_F11 = 122,
    VK_F12 = 123,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_HOME = 36,
    VK_END = 35,
    VK_PAGEUP = 33,
    VK_PAGEDOWN = 34,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_OTHER = 0x1000,
};

// lparam of WM_KEYDOWN, WM_KEYUP, WM_CHAR and WM_SYSCHAR:
//   bits 0-15   repeat count (1)
//   bit 16-18   Shift, Ctrl and Alt were down with the key
//   bit 19      auto-repeat: the key was already down (key-downs only)
//   bits 32-52  the character the key-down types (0: none); Ctrl with a letter types
//               its control character (Ctrl+M 13), Ctrl with other keys nothing
enum : std::uint32_t {
    KEY_SHIFT = 1u << 16,
    KEY_CTRL = 1u << 17,
    KEY_ALT = 1u << 18,
    KEY_REPEAT = 1u << 19,
};

inline LParam MakeKeyLParam(std::uint32_t flags, std::uint32_t character) {
    return static_cast<LParam>((static_cast<std::uint64_t>(character & 0x1FFFFF) << 32) | flags |
                               1u);
}
inline std::uint32_t KeyCharacter(LParam lparam) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(lparam) >> 32) & 0x1FFFFF);
}
inline std::uint32_t KeyFlags(LParam lparam) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(lparam) & 0xFFFF0000u);
}

} // namespace platform
