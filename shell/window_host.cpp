/*
 * Turns the calculation core's requests into window messages and menu calls on the keypad window.
 * Tape requests all pass through one helper, which addresses the combo box by its control
 * identifier, so an index is a position in that list. Nothing is cached here: selection, drop-down
 * state and item texts are asked of the control at each call.
 */
#include "shell/window_host.h"

#include "core/commands.h"
#include "platform/window/beep.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <string>

namespace shell {

using namespace platform;

static LResult Tape(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    return SendDlgItemMessage(window, core::kCmdDisplayTape, message, wparam, lparam);
}

void WindowHost::TapeDelete(int index) {
    Tape(window, CB_DELETESTRING, static_cast<WParam>(index), 0);
}

void WindowHost::TapeInsert(int index, std::string_view text) {
    // The message takes a zero-terminated string, which a string_view need not be, so a terminated
    // copy is made first.
    std::string terminated(text);
    Tape(window, CB_INSERTSTRING, static_cast<WParam>(index),
         reinterpret_cast<LParam>(terminated.c_str()));
}

void WindowHost::TapeSelect(int index) {
    Tape(window, CB_SETCURSEL, static_cast<WParam>(index), 0);
}

int WindowHost::TapeSelection() {
    LResult selected = Tape(window, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

std::string WindowHost::TapeItemText(int index) {
    LResult length = Tape(window, CB_GETLBTEXTLEN, static_cast<WParam>(index), 0);
    if (length == CB_ERR || length <= 0) {
        return {};
    }
    // The reported length leaves out the terminator: "20." needs 4 bytes. The resize below cuts
    // the text back to what was copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    TextBuffer buffer{text.data(), text.size()};
    LResult copied =
        Tape(window, CB_GETLBTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(&buffer));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

bool WindowHost::TapeIsDropped() {
    return Tape(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void WindowHost::TapeCloseDropDown() {
    Tape(window, CB_SHOWDROPDOWN, 0, 0);
}

void WindowHost::SetButtonCaption(int button, std::string_view caption) {
    std::string terminated(caption);
    SetDlgItemText(window, button, terminated.c_str());
}

void WindowHost::EnableMenuItem(int item, bool enabled) {
    // Unqualified, the name would find this member function, which hides the platform's.
    platform::EnableMenuItem(GetMenu(window), static_cast<std::uint16_t>(item),
                             enabled ? MF_ENABLED : MF_GRAYED);
}

void WindowHost::Beep() {
    MessageBeep(0);
}

void WindowHost::PostQuit() {
    PostQuitMessage(0);
}

} // namespace shell
