// Inside platform/ only: making the widgets of top-level windows and of controls.
#pragma once

#include "platform/window/window_record.h"

#include <QRect>
#include <QSize>

namespace platform {

// A top-level window of the class, hidden, its client area of the size at the corner
// (x, y) of its frame, with the menu resource (0: none). No message is sent yet.
Window* MakeTopLevel(const ClassRecord* window_class, const char* caption, std::uint32_t style,
                     Window* owner, QPoint corner, QSize client_size, std::uint16_t menu);
// A control of the kind in the parent's client area, with its widget, text and state.
// No message is sent yet.
Window* MakeControl(Window* parent, ControlKind kind, std::uint16_t id, const char* text,
                    std::uint32_t style, QRect place, std::uint16_t icon);

} // namespace platform
