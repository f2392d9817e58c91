#include "shell/apply_configuration.h"

#include "core/commands.h"
#include "core/keypad.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/layout.h"

namespace shell {

using namespace platform;

static void SizeWindow(const KeypadShell& shell, LayoutForm form) {
    WindowSize size = LayoutWindowSize(form, shell.fonts.units, shell.extra_width,
                                       GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYMENU));
    SetWindowPos(shell.window, HWND_TOP, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER);
}

static void PlaceControls(const KeypadShell& shell, LayoutForm form) {
    for (int i = 0; i < kLayoutControlCount; ++i) {
        ControlPlace place;
        if (PlaceControl(i, form, shell.fonts.units, shell.extra_width, place)) {
            SetWindowPos(GetDlgItem(shell.window, kLayoutTable[i].command), HWND_TOP, place.left,
                         place.top, place.width, place.height, SWP_NOZORDER);
        }
    }
}

// Fn5 to Fn11, the entries after the compact layout's 37: shown and enabled in the full
// layout, hidden and disabled in the compact one.
static void ShowExtraKeys(const KeypadShell& shell, LayoutForm form) {
    bool full = form == LayoutForm::Full;
    for (int i = kCompactControlCount; i < kLayoutControlCount; ++i) {
        WindowHandle key = GetDlgItem(shell.window, kLayoutTable[i].command);
        SetWindowPos(key, HWND_TOP, 0, 0, 0, 0,
                     (full ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE |
                         SWP_NOZORDER);
        EnableWindow(key, full ? 1 : 0);
    }
}

void ApplyConfiguration(KeypadShell& shell) {
    LayoutForm form = shell.settings.extra_keys ? LayoutForm::Full : LayoutForm::Compact;
    SizeWindow(shell, form);
    PlaceControls(shell, form);
    ShowExtraKeys(shell, form);
    // The caption format, the precision, the memory captions and the display's item 0.
    core::ApplyCoreConfiguration(shell.calculator, shell.settings.precision);
}

} // namespace shell
