/*
 * Routes each message of the keypad window to its handler, working on the single shell from
 * TheShell. A case that returns has dealt with the message fully; one that breaks lets
 * DefWindowProc go on, with whatever the hook has changed in the message's data. WM_CREATE has to
 * come before the commands and keys, since it connects calculator, player, recorder and strip to
 * one another.
 */
#include "shell/keypad_window_proc.h"

#include "core/eval_stack.h"
#include "core/keypad.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/command_dispatch.h"
#include "shell/key_feedback_window.h"
#include "shell/keypad_shell.h"
#include "shell/memory_announce.h"
#include "shell/placement_hooks.h"
#include "shell/save_and_quit.h"
#include "shell/strip_window.h"
#include "shell/tape_keys.h"

namespace shell {

using namespace platform;

// WM_COMMAND hands the display tape's notifications to the core as they come.
static_assert(core::kNotifySelectionChange == CBN_SELCHANGE);
static_assert(core::kNotifyKillFocus == CBN_KILLFOCUS);

// WM_CREATE: the command processor's initial state for the precision read, the player
// and recorder wired to the window's command path, help not used yet.
static void CreateKeypad(KeypadShell& shell, WindowHandle window) {
    // Both handles are stored before StartCalculator is given the host, so the host already has
    // its window when the calculator first uses it.
    shell.window = window;
    shell.host.window = window;
    shell.help_used = false;
    core::StartCalculator(shell.calculator, shell.host, &shell.recorder, core::TheEvalStack(),
                          shell.settings.precision);
    // The player holds pointers into the shell, not copies, so it sees later changes to the stored
    // keys, and the shell must outlive it.
    shell.player.stored = &shell.stored;
    shell.player.recorder = &shell.recorder;
    shell.player.host = &shell.host;
    shell.player.handler = &ProgramStepHandler;
    shell.player.handler_context = &shell;
    shell.calculator.strip = &shell.strip;
    shell.player.strip = &shell.strip;
}

LResult KeypadWindowProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    KeypadShell& shell = TheShell();
    switch (message) {
    case WM_CREATE:
        CreateKeypad(shell, window);
        return 0;
    case WM_DESTROY:
        SaveAndQuit(shell, EndOfRun::User);
        return 0;
    case WM_KILLFOCUS:
        FocusLossOnKeypad(shell);
        return 0;
    // The save runs before the answer, because 1 allows the session to end and the process may not
    // get another chance.
    case WM_QUERYENDSESSION:
        SaveAndQuit(shell, EndOfRun::Session);
        return 1;
    case WM_WININICHANGE:
        InvalidateRect(window, nullptr, 1);
        PostMessage(window, WM_PAINT, 0, 0);
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LResult>(shell.icon);
    case WM_WINDOWPOSCHANGING:
        PositionChangingHook(shell, lparam);
        break;
    case WM_NCCALCSIZE:
        // Only with a non-zero wparam does lparam point to the record with both rectangles; with
        // zero it is a single rectangle, which the hook would misread.
        if (wparam) {
            FrameCalculationHook(shell, lparam);
        }
        break;
    case WM_KEYDOWN:
        // The tape gets the key first. If it declines, KeyDownOnKeypad decides, and its false
        // means that the key must not reach the default handling.
        if (DropTapeByKey(window, wparam, lparam)) {
            return 0;
        }
        if (!KeyDownOnKeypad(shell, static_cast<std::uint16_t>(wparam))) {
            return 0;
        }
        break;
    case WM_KEYUP:
        KeyUpOnKeypad(shell, static_cast<std::uint16_t>(wparam));
        return 0;
    case WM_CHAR:
        CharacterOnKeypad(shell, static_cast<std::uint32_t>(wparam));
        return 0;
    case WM_COMMAND:
        // BeginPress and EndPress enclose the whole command. The memory is announced after it,
        // because the words are made from the value the command leaves behind. The command is in
        // wparam and the notification code in the high half of lparam.
        shell.host.BeginPress();
        DispatchCommand(shell, static_cast<core::CalcCommand>(wparam), HighWord(lparam));
        shell.host.EndPress();
        RefreshStripWindow(shell);
        AnnounceMemory(shell, static_cast<core::CalcCommand>(wparam));
        return 0;
    case WM_INITMENU:
        core::UpdatePasteAvailability(shell.calculator);
        GreyMenuItems(shell);
        return 0;
    default:
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace shell
