/*
 * Carries the placement rules to the live window. Each hook copies the message's data into the
 * plain types of the rules, lets the rule decide, and writes the outcome back through lparam,
 * where the platform picks it up; the remembered positions stay in the shell's settings.
 */
#include "shell/placement_hooks.h"

#include "core/commands.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/placement.h"

namespace shell {

using namespace platform;

// Braces do not allow narrowing, so this compiles only while the fields of Rect fit in 16 bits.
static ScreenRect ScreenRectOf(const Rect& r) {
    return ScreenRect{r.left, r.top, r.right, r.bottom};
}

void PositionChangingHook(KeypadShell& shell, LParam lparam) {
    auto* position = reinterpret_cast<WindowPos*>(lparam);
    // A wparam of 0 closes the list. This stands before the null test, so it happens on every
    // call.
    SendDlgItemMessage(shell.window, core::kCmdDisplayTape, CB_SHOWDROPDOWN, 0, 0);
    if (!position) {
        return;
    }
    PositionChange change;
    change.left = position->x;
    change.top = position->y;
    change.width = position->cx;
    change.changes_size = (position->flags & SWP_NOSIZE) == 0;
    change.moves = (position->flags & SWP_NOMOVE) == 0;
    PositionChanging(shell.settings, change);
    position->x = change.left;
    position->y = change.top;
    // The flag is only ever cleared here: a rule can add a move to the change, but cannot cancel
    // one that was asked for. Without this, a new place for the icon would be ignored in a change
    // marked as not moving.
    if (change.moves) {
        position->flags &= ~SWP_NOMOVE;
    }
    if (change.frame_changed) {
        position->flags |= SWP_FRAMECHANGED;
    }
}

void FrameCalculationHook(KeypadShell& shell, LParam lparam) {
    auto* params = reinterpret_cast<NcCalcSizeParams*>(lparam);
    if (!params) {
        return;
    }
    ScreenRect next = ScreenRectOf(params->proposed);
    CalculateFrame(shell.settings, next, ScreenRectOf(params->previous));
    params->proposed = Rect{next.left, next.top, next.right, next.bottom};
}

void ClampPositions(KeypadShell& shell) {
    Rect desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    Rect window;
    GetWindowRect(shell.window, &window);
    ClampToDesktop(shell.settings, ScreenRectOf(desktop), ScreenRectOf(window),
                   GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXSIZE));
}

} // namespace shell
