/*
 * Brings the keypad window up hidden, fills in its state and shows it near the end. StartKeypad
 * passes one KeypadShell through steps that build on each other: the precision is read before
 * CreateDialog, because WM_CREATE starts the calculator with it, while the other settings wait for
 * the window, whose size gives the default position. Fonts, layout and the clamp follow, and then
 * the final move and the first showing.
 */
#include "shell/keypad_startup.h"

#include "core/commands.h"
#include "platform/desktop/session.h"
#include "platform/system/profile.h"
#include "platform/window/dialog.h"
#include "platform/window/display_lost.h"
#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "shell/apply_configuration.h"
#include "shell/command_dispatch.h"
#include "shell/configuration_commands.h"
#include "shell/control_forwarding.h"
#include "shell/keypad_fonts.h"
#include "shell/keypad_shell.h"
#include "shell/keypad_window_proc.h"
#include "shell/placement.h"
#include "shell/placement_hooks.h"
#include "shell/save_and_quit.h"
#include "shell/settings.h"
#include "shell/settings_notices.h"
#include "shell/strip_window.h"
#include "shell/tape_commands.h"

namespace shell {

using namespace platform;

void RegisterKeypadClass() {
    WindowClass keypad_class;
    keypad_class.style = 0;
    keypad_class.proc = &KeypadWindowProc;
    keypad_class.class_extra = 0;
    keypad_class.window_extra = 30;
    keypad_class.icon = LoadIcon(resources::kProgramIcon);
    keypad_class.cursor = LoadCursor(IDC_ARROW);
    // A class takes a system colour in place of a brush as the colour's index plus one, because a
    // plain 0 would mean no background brush.
    keypad_class.background = COLOR_WINDOW + 1;
    keypad_class.menu = resources::kKeypadMenu;
    keypad_class.name = resources::kKeypadClass;
    RegisterClass(&keypad_class);
}

// The settings read after the window exists: the window position defaults to the window,
// as first made from its template, centred on the desktop.
static void ReadSettings(KeypadShell& shell, const Profile& profile) {
    Rect desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    Rect window;
    GetWindowRect(shell.window, &window);
    WindowPosition centred =
        CentredPosition(desktop.right - desktop.left, desktop.bottom - desktop.top,
                        window.right - window.left, window.bottom - window.top);
    ReadShellSettings(shell.settings, shell.stored, profile, centred);
}

// A key without a name keeps the text its template gave it, so this suits only a window fresh from
// the template. The command numbers of the function keys must be consecutive, in the order of
// stored.keys.
static void LabelFunctionKeys(const KeypadShell& shell) {
    for (int i = 0; i < programs::kKeyCount; ++i) {
        const char* name = shell.stored.keys[i].name;
        if (name[0] != '\0') {
            SetDlgItemText(shell.window, core::kCmdFunctionKey1 + i, name);
        }
    }
}

static int ZOrder(const KeypadShell& shell) {
    return shell.settings.always_on_top ? HWND_TOPMOST : HWND_NOTOPMOST;
}

// SWP_NOSIZE makes the two zeros for width and height ignored. The z-order is not masked out, so
// each move also applies the always-on-top setting.
static void MoveTo(const KeypadShell& shell, int left, int top) {
    SetWindowPos(shell.window, ZOrder(shell), left, top, 0, 0, SWP_NOSIZE);
}

static bool ShowsMinimised(int show_command) {
    return show_command == SW_SHOWMINIMIZED || show_command == SW_MINIMIZE ||
           show_command == SW_SHOWMINNOACTIVE;
}

// The shell passed in must be the one TheShell returns, because the window procedure works on that
// one.
bool StartKeypad(KeypadShell& shell, int show_command, const std::string& settings_path) {
    RegisterKeypadClass();
    shell.settings_path = settings_path;
    CheckSettingsFile(shell);
    Profile profile;
    LoadProfile(profile, settings_path);
    shell.settings_too_large = profile.too_large;
    shell.settings.precision = ReadPrecisionSetting(profile);
    shell.extra_width = ExtraWidth(shell.settings.precision);

    // WM_CREATE sets up the command processor for the precision.
    CreateDialog(resources::kKeypadDialog, nullptr, nullptr);
    // CreateDialog's result is not used: WM_CREATE stores the handle in the shell, so a null here
    // means that creation never reached that message. Nothing has been hooked to the window yet,
    // so returning is enough.
    if (!shell.window) {
        return false;
    }
    // A desktop logout, SIGTERM or SIGHUP asks the window, whose answer saves.
    WatchSessionEnd(shell.window);
    ReadSettings(shell, profile);
    shell.icon = LoadIcon(resources::kProgramIcon);
    // StartCalculator ran inside CreateDialog, before these values were read, so they are copied
    // into the running calculator here.
    shell.calculator.memories.Memory1 = shell.settings.memory1;
    shell.calculator.memories.Memory2 = shell.settings.memory2;
    // Empties the display's list ahead of RestoreKeptTape, so that it cannot wipe out anything
    // that call puts there.
    SendDlgItemMessage(shell.window, core::kCmdDisplayTape, CB_RESETCONTENT, 0, 0);
    LabelFunctionKeys(shell);

    MoveTo(shell, shell.settings.window_left, shell.settings.window_top);
    shell.menu = GetMenu(shell.window);

    MakeKeypadFonts(shell);
    ChooseKeyTable(shell);
    MeasureKeypadFonts(shell);
    InstallForwarding(shell);
    ApplyConfiguration(shell);
    RestoreKeptTape(shell);
    MarkMenuItems(shell);
    // Everything a save needs is read now: from here on a display lost saves it.
    OnDisplayLost(SaveForLostDisplay, &shell);
    // The clamp corrects only the remembered positions. The window itself stays where it is until
    // the MoveTo below uses the corrected values.
    ClampPositions(shell);

    if (ShowsMinimised(show_command)) {
        MoveTo(shell, shell.settings.icon_left, shell.settings.icon_top);
    } else {
        MoveTo(shell, shell.settings.window_left, shell.settings.window_top);
    }
    RestoreStripWindow(shell);
    ShowWindow(shell.window, show_command);
    TellOfKeptSettingsFile(shell);
    TellOfUnreadKeptTape(shell);
    return true;
}

} // namespace shell
