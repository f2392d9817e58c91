// The menu bar from the keyboard: which keys ask for it, and opening it as they ask.
#include "platform/window/detail/menu_keys.h"

#include "platform/base/accessible_words.h"

#include "platform/base/key_input.h"
#include "platform/window/beep.h"
#include "platform/window/menu.h"
#include "platform/window/menu_build.h"
#include "platform/window/message_queue_internal.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace platform {
namespace {

// Alt or F10 pressed with no key after it yet: letting it go selects the bar.
struct Armed {
    WindowHandle window = nullptr;
    WParam key = 0;
};

Armed& TheArmed() {
    static Armed armed;
    return armed;
}

constexpr std::uint32_t kModifiers = KEY_SHIFT | KEY_CTRL | KEY_ALT;

void MarkFirstItem(QMenu* popup) {
    // As the Down key marks it: an item that opens a menu of its own stays closed.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    if (popup->isVisible() && !popup->activeAction())
        QApplication::sendEvent(popup, &down);
}

// The bar marked, no menu down: Qt's bar enters that state when Esc closes a menu it
// dropped, so its first menu is dropped and closed with Esc.
void SelectBar(QMenuBar* bar) {
    QAction* first = nullptr;
    for (QAction* title : bar->actions())
        if (title->menu() && title->isEnabled() && title->isVisible()) {
            first = title;
            break;
        }
    if (!first)
        return;
    bar->setActiveAction(first);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    if (first->menu()->isVisible())
        QApplication::sendEvent(first->menu(), &escape);
}

} // namespace

bool MenuKeyStep(WindowHandle top_level, const Message& message, bool taken) {
    Armed& armed = TheArmed();
    if ((message.message != WM_KEYDOWN && message.message != WM_KEYUP) || !GetMenu(top_level))
        return false;
    std::uint32_t held = KeyFlags(message.lparam) & kModifiers;
    if (message.message == WM_KEYUP) {
        if (armed.window == top_level && armed.key == message.wparam) {
            armed = Armed{};
            PostMessageNext(top_level, WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
        return false;
    }
    bool menu_key = !taken && ((message.wparam == VK_ALT && held == KEY_ALT) ||
                               (message.wparam == VK_F10 && held == 0));
    if (menu_key) {
        armed = Armed{top_level, message.wparam};
        return false;
    }
    if (armed.key != message.wparam) // a held Alt repeats; any other key disarms it
        armed = Armed{};
    std::uint32_t character = KeyCharacter(message.lparam);
    if (taken || (held & (KEY_ALT | KEY_CTRL)) != KEY_ALT || character <= ' ')
        return false;
    PostMessageNext(top_level, WM_SYSCOMMAND, SC_KEYMENU, character);
    return true;
}

void OpenMenuByKey(WindowHandle top_level, std::uint32_t character) {
    MenuHandle menu = GetMenu(top_level);
    if (!menu || !menu->bar || !top_level->widget || !top_level->widget->isVisible())
        return;
    QMenuBar* bar = menu->bar;
    if (character == 0) {
        SelectBar(bar);
        return;
    }
    QChar wanted =
        character <= 0xFFFF ? QChar(static_cast<char16_t>(character)).toUpper() : QChar();
    for (QAction* title : bar->actions()) {
        if (wanted.isNull() || !title->menu() || !title->isEnabled() ||
            QChar(MnemonicLetter(title->text().toStdString())) != wanted)
            continue;
        bar->setActiveAction(title);
        MarkFirstItem(title->menu());
        return;
    }
    MessageBeep(0);
}

} // namespace platform
