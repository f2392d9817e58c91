/*
 * Carries out the commands that change the keypad's settings. Each handler stores the new value in
 * shell.settings first and then brings the window into line with it, because the steps that follow
 * read the settings or values derived from them. Precision and the extra keys need the
 * configuration applied and a full repaint; the other two act on the window's stacking order or
 * its icon.
 */
#include "shell/configuration_commands.h"

#include "core/commands.h"
#include "platform/window/key_table.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "shell/apply_configuration.h"
#include "shell/keypad_shell.h"
#include "shell/layout.h"
#include "shell/percent_key.h"

namespace shell {

using namespace platform;

int PrecisionOfCommand(core::CalcCommand command) {
    if (command == core::kCmdCurrency) {
        return 2;
    }
    if (command >= core::kCmdPrecision8 && command <= core::kCmdPrecision15) {
        // The commands are numbered in a row, so kCmdPrecision8 + 4 gives 12 figures.
        return 8 + (command - core::kCmdPrecision8);
    }
    return 0;
}

void RepaintKeypad(KeypadShell& shell) {
    InvalidateRect(shell.window, nullptr, 1);
    PostMessage(shell.window, WM_PAINT, 0, 0);
}

void PrecisionCommand(KeypadShell& shell, core::CalcCommand command) {
    int precision = PrecisionOfCommand(command);
    // Choosing the precision already in force ends here, without a new layout or repaint.
    if (precision == shell.settings.precision) {
        return;
    }
    shell.settings.precision = static_cast<std::int16_t>(precision);
    // Derived from the precision, so the two must change together, before the configuration is
    // applied.
    shell.extra_width = ExtraWidth(precision);
    ApplyConfiguration(shell);
    RepaintKeypad(shell);
}

void AlwaysOnTopCommand(KeypadShell& shell) {
    bool on = !shell.settings.always_on_top;
    shell.settings.always_on_top = on;
    // The four zeros are ignored because of the two flags: only the stacking order changes, not
    // the place or size.
    SetWindowPos(shell.window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void UserPositionsIconCommand(KeypadShell& shell) {
    bool on = !shell.settings.user_positions_icon;
    shell.settings.user_positions_icon = on;
    if (IsIconic(shell.window)) {
        // Made an icon again at once, so the icon goes to (or leaves) its remembered place.
        ShowWindow(shell.window, SW_SHOWNORMAL);
        ShowWindow(shell.window, SW_SHOWMINIMIZED);
    }
}

void ChooseKeyTable(KeypadShell& shell) {
    shell.key_table = LoadAccelerators(shell.settings.extra_keys ? resources::kKeyTableExtraKeys
                                                                 : resources::kKeyTableCompact);
    // As the message loop tries them, so a screen reader hears the keys that work.
    const KeyTableHandle in_force[] = {shell.key_table, PercentKeyTable()};
    // Order matters here: the keypad's own table comes first, then the percent key's.
    SetKeyTablesInForce(shell.window, in_force, 2);
}

void ExtraKeysCommand(KeypadShell& shell) {
    bool on = !shell.settings.extra_keys;
    shell.settings.extra_keys = on;
    // ChooseKeyTable reads extra_keys, so the flag has to be flipped before this call.
    ChooseKeyTable(shell);
    ApplyConfiguration(shell);
    RepaintKeypad(shell);
}

} // namespace shell
