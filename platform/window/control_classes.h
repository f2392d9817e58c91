// Inside platform/ only: the platform's own window classes and the controls made of them.
// The controls sit above the windows (platform/controls) and enter their classes once,
// with the application; the windows find and make them through what was entered.
#pragma once

#include "platform/window/window_record.h"

#include <QRect>

namespace platform {

struct ControlClasses {
    // The record of the class of the kind (the dialog class included), or null.
    const ClassRecord* (*builtin)(ClassKind kind) = nullptr;
    // A control of the kind in the parent's client area, with its widget, text and state.
    Window* (*make)(Window* parent, ControlKind kind, std::uint16_t id, const char* text,
                    std::uint32_t style, QRect place, std::uint16_t icon) = nullptr;
};

void EnterControlClasses(const ControlClasses& classes);

} // namespace platform
