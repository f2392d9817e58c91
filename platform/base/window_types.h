// The few types every window of both programs is written against: handles, messages,
// window procedures and rectangles. The rest of the platform layer builds on these.
#pragma once

#include <cstdint>

namespace platform {

struct Window;                // owned by the platform; one per window or control
using WindowHandle = Window*; // null means "no window"
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

using WindowProc = LResult (*)(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

struct Icon;                    // a loaded icon resource (LoadIcon); never released
using IconHandle = const Icon*; // null: no icon
struct Cursor;                  // a pointer shape (LoadCursor)
using CursorHandle = const Cursor*;
struct Menu;              // a window's menu bar, made from a menu resource
using MenuHandle = Menu*; // null: the window has no menu
struct KeyTable;          // a key table resource (template_types.h)
using KeyTableHandle = const KeyTable*;

// One queued message, as the message loop takes it.
struct Message {
    WindowHandle window = nullptr;
    unsigned message = 0;
    WParam wparam = 0;
    LParam lparam = 0;
};

// A minimised window is an icon window of this side (platform/window/icon_state.h); a
// window proposed this wide is taken as its icon.
inline constexpr int kIconWindowSize = 36;

// Screen and window rectangles are 16-bit signed pixels.
struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

// A command from a control carries its handle in the low and its notification in the
// high word of lparam, as the window procedures expect. The low word is the control's
// handle number (HandleNumber in window.h).
inline LParam MakeCommandLParam(std::uint16_t control_low_word, std::uint16_t notification) {
    return static_cast<LParam>(static_cast<std::uint32_t>(control_low_word) |
                               (static_cast<std::uint32_t>(notification) << 16));
}
inline std::uint16_t LowWord(std::uintptr_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}
inline std::uint16_t HighWord(std::uintptr_t v) {
    return static_cast<std::uint16_t>((v >> 16) & 0xFFFF);
}

} // namespace platform
