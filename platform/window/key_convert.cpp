/*
 * Converts keys between Qt's codes and virtual key numbers, and plays queued key messages back
 * into Qt widgets. A key event goes through VirtualKeyOf, KeyModifiersOf and CharacterOf on its
 * way into the queue; DeliverKey goes the other way, through QtKeyOf, and sends the widget a newly
 * built event. While it does so the delivering count is above zero, which makes the application's
 * key filter let that event pass instead of queueing it again.
 */
#include "platform/window/detail/key_convert.h"

#include "platform/base/key_input.h"
#include "platform/window/clipboard_x11.h"
#include "platform/window/messages.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

namespace platform {
namespace {

struct KeyPair {
    int qt_key;
    std::uint16_t virtual_key;
};

// Both directions take the first row that matches, so order matters where two Qt keys share a
// virtual key: VK_TAB goes back to Key_Tab, not Key_Backtab, and VK_RETURN to Key_Return, not
// Key_Enter.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_ALT},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},     {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},         {Qt::Key_PageUp, VK_PAGEUP}, {Qt::Key_PageDown, VK_PAGEDOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
};

// A count, not a flag: a delivery nested in another must not end the outer one's.
int delivering = 0;

} // namespace

std::uint16_t VirtualKeyOf(int qt_key) {
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
        (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return static_cast<std::uint16_t>(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VK_F1 + (qt_key - Qt::Key_F1));
    for (const KeyPair& pair : kNamedKeys)
        if (pair.qt_key == qt_key)
            return pair.virtual_key;
    // Other Latin-1 keys keep their Qt code above VK_OTHER: "(" is 0x28 and becomes VK_OTHER +
    // 0x28, which QtKeyOf subtracts again.
    if (qt_key > Qt::Key_Space && qt_key <= 0xFF)
        return static_cast<std::uint16_t>(VK_OTHER + qt_key);
    return VK_UNKNOWN;
}

int QtKeyOf(std::uint16_t virtual_key) {
    if ((virtual_key >= 'A' && virtual_key <= 'Z') || (virtual_key >= '0' && virtual_key <= '9'))
        return virtual_key;
    if (virtual_key >= VK_F1 && virtual_key < VK_F1 + 24)
        return Qt::Key_F1 + (virtual_key - VK_F1);
    for (const KeyPair& pair : kNamedKeys)
        if (pair.virtual_key == virtual_key)
            return pair.qt_key;
    if (virtual_key > VK_OTHER && virtual_key <= VK_OTHER + 0xFF)
        return virtual_key - VK_OTHER;
    return Qt::Key_unknown;
}

std::uint32_t KeyModifiersOf(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? KEY_SHIFT : 0u) |
           ((modifiers & Qt::ControlModifier) ? KEY_CTRL : 0u) |
           ((modifiers & Qt::AltModifier) ? KEY_ALT : 0u);
}

std::uint32_t CharacterOf(const QKeyEvent& event, std::uint16_t virtual_key) {
    bool ctrl = event.modifiers() & Qt::ControlModifier;
    if (ctrl) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26. This comes before the switch, so Ctrl with Enter or
        // Tab gives no character.
        if (virtual_key >= 'A' && virtual_key <= 'Z')
            return virtual_key - 'A' + 1u;
        return 0;
    }
    switch (virtual_key) {
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    case VK_DELETE:
        return 0;
    }
    QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Only the first character of the text counts; going through UCS-4 keeps a surrogate pair
    // whole.
    char32_t code = text.toUcs4().value(0);
    return code >= 32 && code != 127 ? static_cast<std::uint32_t>(code) : 0;
}

void DeliverKey(QWidget* widget, unsigned message, WParam wparam, LParam lparam) {
    if (!widget)
        return;
    std::uint32_t flags = KeyFlags(lparam);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (flags & KEY_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (flags & KEY_CTRL)
        modifiers |= Qt::ControlModifier;
    if (flags & KEY_ALT)
        modifiers |= Qt::AltModifier;
    bool repeat = (flags & KEY_REPEAT) != 0;
    ++delivering;
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
        int key = QtKeyOf(static_cast<std::uint16_t>(wparam));
        if (key == Qt::Key_Tab)
            break; // Tab moves no focus by itself: only the dialog step does
        // The event carries no text, because the character arrives in a WM_CHAR of its own and
        // would otherwise be typed twice.
        QKeyEvent event(message == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, key,
                        modifiers, QString(), repeat);
        // A line edit's own paste key would wait for a hung clipboard owner as Qt does.
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (edit && message == WM_KEYDOWN && event.matches(QKeySequence::Paste)) {
            PasteIntoEdit(edit);
            break;
        }
        QCoreApplication::sendEvent(widget, &event);
        break;
    }
    case WM_CHAR: {
        char32_t code = static_cast<char32_t>(wparam);
        // Control characters stop here: Backspace has already acted through its key-down, so its
        // character 8 must not reach the widget as text.
        if (code >= 32 && code != 127) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers & Qt::ShiftModifier,
                            QString::fromUcs4(&code, 1), repeat);
            QCoreApplication::sendEvent(widget, &event);
        }
        break;
    }
    }
    // Each case leaves by break to get here; a return among them would keep DeliveringKey true for
    // good.
    --delivering;
}

bool DeliveringKey() {
    return delivering > 0;
}

} // namespace platform
