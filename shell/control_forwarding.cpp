/*
 * Replaces the window procedure of the keypad's child controls so that their key messages reach
 * the keypad window. InstallForwarding records each child with its former procedure in
 * shell.forwarded, and ControlForwardProc looks that record up for the messages it passes on.
 */
#include "shell/control_forwarding.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

static WindowProc PreviousProc(const ForwardedControls& table, WindowHandle control) {
    for (int i = 0; i < table.count; ++i) {
        if (table.entries[i].control == control) {
            return table.entries[i].previous;
        }
    }
    return nullptr;
}

LResult ControlForwardProc(WindowHandle control, unsigned message, WParam wparam, LParam lparam) {
    KeypadShell& shell = TheShell();
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Returning here keeps the key from the control's former procedure, so a focused button
        // does not act on it as well.
        PostMessage(shell.window, message, wparam, lparam);
        return 1;
    case WM_KILLFOCUS:
        PostMessage(shell.window, message, wparam, lparam);
        // Leaves the switch instead of returning, so the control still does its own work for
        // losing the focus.
        break;
    default:
        break;
    }
    WindowProc previous = PreviousProc(shell.forwarded, control);
    return previous ? CallWindowProc(previous, control, message, wparam, lparam)
                    : DefWindowProc(control, message, wparam, lparam);
}

int InstallForwarding(KeypadShell& shell) {
    ForwardedControls& table = shell.forwarded;
    // Meant for children not yet forwarded: on a second run ControlForwardProc would be recorded
    // as its own previous procedure and would call itself without end.
    table.count = 0;
    for (WindowHandle child = GetWindow(shell.window, GW_CHILD);
         child && table.count < kForwardedControlCount; child = GetWindow(child, GW_HWNDNEXT)) {
        ForwardedControl& entry = table.entries[table.count++];
        entry.control = child;
        // Must be read before the next line replaces it, or the former procedure is lost.
        entry.previous = reinterpret_cast<WindowProc>(GetWindowLong(child, GWL_WNDPROC));
        SetWindowLong(child, GWL_WNDPROC, reinterpret_cast<LParam>(&ControlForwardProc));
    }
    return table.count;
}

} // namespace shell
