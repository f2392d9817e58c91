// Key feedback: the button of a held key is shown pushed until its key is released. These
// rules say which buttons to push or let up for each key message of the keypad window;
// the window applies them to its buttons. The virtual keys are the platform's numbers
// (key_feedback_window.cpp ties them down).
#pragma once

#include "core/commands.h"

#include <array>
#include <cstdint>

namespace shell {

inline constexpr int kHeldKeySlots = 10;
inline constexpr std::uint16_t kKeyShift = 16;
inline constexpr std::uint16_t kKeyControl = 17;
inline constexpr std::uint16_t kKeyF1 = 112;
inline constexpr std::uint16_t kKeyF11 = 122;
// F1 lights "Fn1", and so on to F11.
inline constexpr std::uint16_t kFunctionKeyButtonOffset = core::kCmdFunctionKey1 - kKeyF1;
static_assert(kKeyF11 + kFunctionKeyButtonOffset == core::kCmdFunctionKey11);

// FeedbackControlTable: the button each character of 0 to 127 pushes, 0 for none. The
// characters with a button are FeedbackCharSet.
extern const std::array<std::uint16_t, 128> kFeedbackControlTable;

bool IsFeedbackChar(std::uint8_t character);
// The button the character pushes; 0 when it is no feedback character.
std::uint16_t FeedbackControl(std::uint8_t character);

struct HeldKey {
    std::uint8_t character = 0;    // 0: the slot is free
    std::uint16_t virtual_key = 0; // whose key-up frees the slot
    std::uint16_t control = 0;     // the button shown pushed
};

struct HeldKeyTable {
    HeldKey slots[kHeldKeySlots];
    std::uint16_t last_key_down = 0;
    bool ctrl_held = false;
    bool shift_held = false;
};

// The buttons whose look a key message changes.
struct ButtonLook {
    std::uint16_t control = 0;
    bool pushed = false;
};
struct ButtonLooks {
    ButtonLook items[kHeldKeySlots];
    int count = 0;
};

// A key-down. Returns whether the message goes on to the default handling: every key but
// F1 to F11, which these rules handle whole unless Ctrl and Shift are both held.
bool KeyDownFeedback(HeldKeyTable& table, std::uint16_t virtual_key, ButtonLooks& looks);
// A typed character (after its key-down); its command ran from the key table already.
void CharFeedback(HeldKeyTable& table, std::uint8_t character, ButtonLooks& looks);
void KeyUpFeedback(HeldKeyTable& table, std::uint16_t virtual_key, ButtonLooks& looks);
// The keyboard focus leaves: while the Program-a-Key dialog exists, every held button is
// let up and the modifier flags are cleared; otherwise nothing changes.
void FocusLossFeedback(HeldKeyTable& table, bool program_dialog_exists, ButtonLooks& looks);

} // namespace shell
