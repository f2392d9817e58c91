#include "platform/window/key_capture.h"

#include "platform/base/key_input.h"
#include "platform/window/detail/key_convert.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <unordered_map>

namespace platform {
namespace {

class KeyCatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        if (DeliveringKey())
            return false;
        if (QApplication::activePopupWidget()) {
            // A dropped-down list takes Enter at its shortcut check and closes there: the
            // key press that follows is still the list's, not the window's.
            if (type != QEvent::KeyRelease)
                taken_by_popup_ =
                    type == QEvent::ShortcutOverride ? static_cast<QKeyEvent*>(event)->key() : 0;
            return false;
        }
        if (type == QEvent::KeyPress && taken_by_popup_ != 0) {
            bool taken = static_cast<QKeyEvent*>(event)->key() == taken_by_popup_;
            taken_by_popup_ = 0;
            if (taken)
                return true;
        }
        // A menu bar selected from the keyboard moves with its own keys; Alt or F10 once
        // more leaves it, as Esc does.
        if (auto* bar = qobject_cast<QMenuBar*>(receiver)) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (type != QEvent::KeyPress || (key != Qt::Key_Alt && key != Qt::Key_F10))
                return false;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(bar, &escape);
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        WindowHandle window = widget ? FocusWindowOf(widget) : nullptr;
        if (!window)
            return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept(); // no Qt shortcut in our windows: only the key tables
            return true;
        }
        Post(window, *static_cast<QKeyEvent*>(event));
        return true;
    }

  private:
    // A key's release is reported with the virtual key of its press, even when the
    // modifiers changed between (Shift let go before "(").
    std::uint16_t PressedKey(const QKeyEvent& key, bool press) {
        std::uint32_t physical =
            key.nativeScanCode() ? key.nativeScanCode() : static_cast<std::uint32_t>(key.key());
        if (press) {
            std::uint16_t virtual_key = VirtualKeyOf(key.key());
            held_[physical] = virtual_key;
            return virtual_key;
        }
        auto found = held_.find(physical);
        if (found == held_.end())
            return VirtualKeyOf(key.key());
        std::uint16_t virtual_key = found->second;
        held_.erase(found);
        return virtual_key;
    }

    void Post(WindowHandle window, const QKeyEvent& key) {
        bool press = key.type() == QEvent::KeyPress;
        if (!press && key.isAutoRepeat())
            return; // auto-repeat gives more key-downs, never key-ups between them
        std::uint16_t virtual_key = PressedKey(key, press || key.isAutoRepeat());
        std::uint32_t flags = KeyModifiersOf(key.modifiers());
        // A modifier key is down with its own key-down and up with its key-up.
        std::uint32_t own = 0;
        if (virtual_key == VK_SHIFT)
            own = KEY_SHIFT;
        else if (virtual_key == VK_CONTROL)
            own = KEY_CTRL;
        else if (virtual_key == VK_ALT)
            own = KEY_ALT;
        flags = press ? flags | own : flags & ~own;
        if (key.isAutoRepeat())
            flags |= KEY_REPEAT;
        std::uint32_t character = press ? CharacterOf(key, virtual_key) : 0;
        PostMessage(window, press ? WM_KEYDOWN : WM_KEYUP, virtual_key,
                    MakeKeyLParam(flags, character));
    }

    std::unordered_map<std::uint32_t, std::uint16_t> held_;
    int taken_by_popup_ = 0; // the key a popup took at its shortcut check
};

} // namespace

void InstallKeyCapture() {
    static KeyCatcher* catcher = nullptr;
    if (catcher)
        return;
    catcher = new KeyCatcher(qApp);
    qApp->installEventFilter(catcher);
}

} // namespace platform
