// quorvane-demo: shows one template of the resources as the programs will show it, with
// stand-in procedures (the programs' own come from the shell, the boxes and the
// installer). Not shipped.
//   quorvane-demo <template> [--minimised]
// with template 501, 5039, 512, 112 or 101; it ends when the window is closed.
#include "core/commands.h"
#include "info/about_icon_frame.h"
#include "platform/app/application.h"
#include "platform/draw/draw_context.h"
#include "platform/draw/draw_objects.h"
#include "platform/window/dialog.h"
#include "platform/window/key_table.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/program_resources.h"
#include "platform/window/window.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace platform;

// Made on the first call and kept for the whole run, because BoxProc hands the brush to the window
// system, which goes on using it after the procedure has returned.
BrushHandle Grey() {
    static BrushHandle grey = CreateSolidBrush(RGB(192, 192, 192));
    return grey;
}

// Destroying the window posts the quit message, which makes GetMessage return false and so ends
// RunLoop.
LResult KeypadProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProc(window, message, wparam, lparam);
}

// OK and Cancel both destroy the window; the WM_DESTROY that follows comes back through here to
// KeypadProc, which posts the quit message.
LResult InstallProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message == WM_COMMAND && (wparam == IDOK || wparam == IDCANCEL)) {
        DestroyWindow(window);
        return 0;
    }
    return KeypadProc(window, message, wparam, lparam);
}

// The About box's look: grey box and labels, the icon doubled in a framed square.
LResult BoxProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    switch (message) {
    case WM_INITDIALOG:
        // Fixed sample values: nothing is measured here.
        SetDlgItemText(dialog, resources::kAboutMemory, "3145728 k free");
        SetDlgItemText(dialog, resources::kAboutCoprocessor, "Present");
        SetDlgItemText(dialog, resources::kAboutDisk, "C: 20971520 k free, 42% free");
        // A nonzero answer lets the dialog manager set the first focus itself.
        return 1;
    case WM_CTLCOLOR:
        // One procedure serves both the About box and the banner; the icon frame, looked up by its
        // id, tells them apart.
        if (GetDlgItem(dialog, resources::kAboutIconFrame) == nullptr)
            return 0; // the banner keeps the desktop's colours
        // The text background must match the brush returned below, or the labels would show as
        // patches of another colour on the grey.
        SetBkColor(reinterpret_cast<DCHandle>(wparam), RGB(192, 192, 192));
        return reinterpret_cast<LResult>(Grey());
    case WM_DRAWITEM:
        info::DrawIconFrame(*reinterpret_cast<const DrawItem*>(lparam),
                            LoadIcon(resources::kProgramIcon));
        return 1;
    case WM_COMMAND:
        // Only OK ends the box. Other commands are answered as handled and change nothing.
        if (wparam == IDOK)
            EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

// Must run for both classes before main makes its first dialog.
void Register(const char* name, WindowProc proc, std::uint16_t icon, std::uint16_t menu) {
    WindowClass window_class;
    window_class.proc = proc;
    window_class.icon = LoadIcon(icon);
    window_class.cursor = LoadCursor(IDC_ARROW);
    window_class.menu = menu;
    window_class.name = name;
    RegisterClass(&window_class);
}

// Runs until the quit message arrives. With a keypad, the key table sees each message first, and a
// key it takes is not dispatched again, or it would act twice. With nullptr no key table is used.
void RunLoop(WindowHandle keypad) {
    Message message;
    while (GetMessage(&message)) {
        if (keypad &&
            TranslateAccelerator(keypad, LoadAccelerators(resources::kKeyTableExtraKeys), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Both sets are needed, as the templates to choose from include the calculator's and the
    // installer's.
    UseResources(resources::kCalculatorResources);
    UseResources(resources::kInstallerResources);
    StartApplication(argc, argv);
    // Without an argument the keypad is shown. Text that is no number gives 0 from atoi and ends
    // in the default case.
    int which = argc > 1 ? std::atoi(argv[1]) : resources::kKeypadDialog;
    bool minimised = false;
    // Starts after the template number, so --minimised counts only from the second argument on.
    // Only the keypad case uses it.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--minimised") == 0)
            minimised = true;
    }
    Register(resources::kKeypadClass, KeypadProc, resources::kProgramIcon, resources::kKeypadMenu);
    Register(resources::kInstallClass, InstallProc, resources::kInstallIcon, 0);
    // Made whatever the template, because the program-key dialog and the About box take it as
    // their owner. The banner and installer cases never call ShowWindow for it.
    WindowHandle keypad = CreateDialog(resources::kKeypadDialog, nullptr, nullptr);
    CheckMenuItem(GetMenu(keypad), core::kCmdPrecision8, MF_CHECKED);
    SendDlgItemMessage(keypad, core::kCmdDisplayTape, CB_ADDSTRING, 0,
                       reinterpret_cast<LParam>("             0."));
    // Adding a string only puts it in the list; selecting item 0 makes it the text shown.
    SendDlgItemMessage(keypad, core::kCmdDisplayTape, CB_SETCURSEL, 0, 0);
    // The flags make the call ignore the size and HWND_TOP, so it only moves the window to 20, 20.
    SetWindowPos(keypad, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    switch (which) {
    case resources::kKeypadDialog:
        ShowWindow(keypad, minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
        RunLoop(keypad);
        break;
    case resources::kProgramKeyDialog: {
        ShowWindow(keypad, SW_SHOWNORMAL);
        WindowHandle dialog = CreateDialog(resources::kProgramKeyDialog, keypad, nullptr);
        for (const char* name : {"Fn1", "Fn2", "Fn3", "Fn4"})
            SendDlgItemMessage(dialog, resources::kKeyList, CB_ADDSTRING, 0,
                               reinterpret_cast<LParam>(name));
        SetWindowPos(dialog, HWND_TOP, 20, 420, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Closing the dialog does not end this loop; destroying the keypad does, through
        // KeypadProc.
        RunLoop(nullptr);
        break;
    }
    case resources::kAboutDialog:
        ShowWindow(keypad, SW_SHOWNORMAL);
        // DialogBox runs its own message loop and returns once BoxProc calls EndDialog, so RunLoop
        // is not needed.
        DialogBox(resources::kAboutDialog, keypad, BoxProc);
        break;
    case resources::kBannerDialog:
        DialogBox(resources::kBannerDialog, nullptr, BoxProc);
        break;
    case resources::kInstallDialog: {
        WindowHandle installer = CreateDialog(resources::kInstallDialog, nullptr, nullptr);
        SendDlgItemMessage(installer, resources::kInstallDriveBox, CB_ADDSTRING, 0,
                           reinterpret_cast<LParam>("[-C-]"));
        SetDlgItemText(installer, resources::kInstallDirectory, "c:\\quorvane");
        // Sets the text of the box itself, which the CB_ADDSTRING above leaves alone.
        SendDlgItemMessage(installer, resources::kInstallDriveBox, WM_SETTEXT, 0,
                           reinterpret_cast<LParam>("[-C-]"));
        // SWP_NOZORDER is left out here, so HWND_TOPMOST takes effect and the window stays above
        // the others.
        SetWindowPos(installer, HWND_TOPMOST, 20, 20, 0, 0, SWP_NOSIZE);
        ShowWindow(installer, SW_SHOWNORMAL);
        RunLoop(nullptr);
        break;
    }
    default:
        std::fprintf(stderr, "no template %d (501, 5039, 512, 112, 101)\n", which);
        // StartApplication has already run, so this early return must stop the application too.
        StopApplication();
        return 2;
    }
    StopApplication();
    return 0;
}
