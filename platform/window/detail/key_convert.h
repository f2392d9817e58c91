// Inside platform/ only: Qt's keys and our virtual keys, both ways, and the key events
// the platform itself hands to widgets.
#pragma once

#include "platform/base/window_types.h"

#include <QKeyEvent>

#include <cstdint>

class QWidget;

namespace platform {

// Our virtual key of a Qt key (VK_UNKNOWN for none).
std::uint16_t VirtualKeyOf(int qt_key);
// The Qt key of our virtual key.
int QtKeyOf(std::uint16_t virtual_key);
// The key-table and message modifiers (KEY_SHIFT, KEY_CTRL, KEY_ALT) of Qt's.
std::uint32_t KeyModifiersOf(Qt::KeyboardModifiers modifiers);
// The character the key types: Ctrl with a letter its control character, Ctrl with
// anything else nothing, otherwise the event's text (Enter 13, Esc 27, Tab 9, Backspace 8).
std::uint32_t CharacterOf(const QKeyEvent& event, std::uint16_t virtual_key);

// Hands a key message back to the widget as a Qt key event (key-downs and key-ups as
// presses and releases without text, characters as presses with their text); the
// catching of key events lets these through. Tab is not handed on: moving the focus is
// the dialog step's (IsDialogMessage), never the widget's own.
void DeliverKey(QWidget* widget, unsigned message, WParam wparam, LParam lparam);
// True while DeliverKey is handing an event to a widget.
bool DeliveringKey();

} // namespace platform
