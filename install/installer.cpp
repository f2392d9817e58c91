// The installer's window procedure and its start.
#include "install/installer.h"

#include "install/installation.h"
#include "install/installer_texts.h"
#include "platform/app/application.h"
#include "platform/desktop/instance.h"
#include "platform/desktop/msgbox.h"
#include "platform/draw/font.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/window/dialog.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"

#include <cstdio>

namespace install {

namespace {

// The one state of the installer: StartInstaller fills it, and the window procedure, which is
// handed no pointer to it, reads it here.
Installer g_installer;

// Called at the start and after each pick, so that the line follows target_drive. The text is for
// display: the installation works from target_drive itself.
void ShowDirectory(platform::WindowHandle window, char drive) {
    char text[16];
    std::snprintf(text, sizeof text, kDirectoryFormat, drive);
    platform::SetDlgItemText(window, resources::kInstallDirectory, text);
}

// Adds the entries in the order of drives.letters, because PickDrive takes the box's index as an
// index into that array.
void FillDriveBox(platform::WindowHandle window, const Installer& installer) {
    char entry[8];
    for (int n = 0; n < installer.drives.count; ++n) {
        std::snprintf(entry, sizeof entry, kDriveEntryFormat, installer.drives.letters[n]);
        platform::SendDlgItemMessage(window, resources::kInstallDriveBox, platform::CB_ADDSTRING, 0,
                                     reinterpret_cast<platform::LParam>(entry));
    }
    // No entry is selected: the box shows the target drive, which may not be listed.
    platform::SendDlgItemMessage(window, resources::kInstallDriveBox, platform::CB_SETCURSEL,
                                 static_cast<platform::WParam>(-1), 0);
    // Set after the selection is cleared, since CB_SETCURSEL with -1 also empties the box's edit
    // field and would wipe this text.
    std::snprintf(entry, sizeof entry, kDriveEntryFormat, installer.target_drive);
    platform::SetDlgItemText(window, resources::kInstallDriveBox, entry);
    ShowDirectory(window, installer.target_drive);
}

// The warning for drives past the tenth: shown once, without owner; the start goes on.
void WarnOfDriveLimit() {
    char text[128];
    std::snprintf(text, sizeof text, kDriveLimitFormat, kMaxListedDrives);
    platform::MessageBox(nullptr, text, kDriveLimitCaption,
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}

void PickDrive(platform::WindowHandle window, Installer& installer) {
    platform::LResult index = platform::SendDlgItemMessage(window, resources::kInstallDriveBox,
                                                           platform::CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers a negative value when nothing is selected, and the target then stays as
    // it was. The upper bound keeps to the filled letters: with three drives listed, 0 to 2 pass.
    if (index < 0 || index >= installer.drives.count) {
        return;
    }
    installer.target_drive = installer.drives.letters[index];
    ShowDirectory(window, installer.target_drive);
}

// Runs the whole copy inside the message handler, so the window answers nothing until it returns.
// Success shows no message.
void Install(platform::WindowHandle window, const Installer& installer) {
    switch (RunInstallation(installer.target_drive, installer.module_file_name)) {
    case kInstallNoMemory:
        platform::MessageBox(window, kNoMemoryText, nullptr, platform::MB_OK);
        break;
    case kInstallCopyFailed:
        platform::MessageBox(nullptr, kCopyFailedText, nullptr,
                             platform::MB_OK | platform::MB_ICONSTOP);
        break;
    default:
        break;
    }
}

// The control's id is the whole of wparam and the notification code the high word of lparam, so
// the switch can compare command directly.
platform::LResult OnCommand(platform::WindowHandle window, platform::WParam command,
                            platform::LParam lparam) {
    switch (command) {
    case platform::IDOK:
        Install(window, g_installer);
        // The window goes after a failed installation too, so another try means starting the
        // installer again. WM_DESTROY then leads to the end of the message loop.
        platform::DestroyWindow(window);
        return 0;
    case platform::IDCANCEL:
        platform::DestroyWindow(window);
        return 0;
    case resources::kInstallDriveBox:
        // Only a pick from the list changes the target; typing in the box does not.
        if (platform::HighWord(static_cast<platform::WParam>(lparam)) == platform::CBN_SELCHANGE) {
            PickDrive(window, g_installer);
        }
        return 0;
    case resources::kInstallDirectory:
        return 0;
    default:
        return platform::DefWindowProc(window, platform::WM_COMMAND, command, lparam);
    }
}

} // namespace

Installer& TheInstaller() {
    return g_installer;
}

platform::LResult InstallerProc(platform::WindowHandle window, unsigned message,
                                platform::WParam wparam, platform::LParam lparam) {
    switch (message) {
    case platform::WM_COMMAND:
        return OnCommand(window, wparam, lparam);
    case platform::WM_DESTROY:
        // The font the template gave the window is ours to release.
        platform::DeleteObject(reinterpret_cast<platform::FontHandle>(
            platform::SendMessage(window, platform::WM_GETFONT, 0, 0)));
        // Makes GetMessage answer zero, which ends the loop in InstallerMain.
        platform::PostQuitMessage(0);
        return 0;
    default:
        return platform::DefWindowProc(window, message, wparam, lparam);
    }
}

// Resets the state, makes the window, then fills in the target drive and the drive list before the
// box that shows them. Answers null when the window could not be made; otherwise the caller shows
// it.
platform::WindowHandle StartInstaller() {
    Installer& installer = g_installer;
    installer = Installer{};
    platform::WindowClass window_class;
    window_class.style = platform::CS_HREDRAW | platform::CS_VREDRAW;
    window_class.proc = InstallerProc;
    window_class.window_extra = 30;
    window_class.icon = platform::LoadIcon(resources::kInstallIcon);
    window_class.cursor = platform::LoadCursor(platform::IDC_ARROW);
    window_class.background = platform::COLOR_WINDOW + 1;
    window_class.name = resources::kInstallClass;
    // Must come before CreateDialog, which is given no dialog procedure: the window's commands are
    // handled by InstallerProc, through this class.
    platform::RegisterClass(&window_class);
    platform::WindowHandle window =
        platform::CreateDialog(resources::kInstallDialog, nullptr, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    installer.window = window;

    platform::Rect screen;
    platform::GetWindowRect(platform::GetDesktopWindow(), &screen);
    int width = screen.right - screen.left;
    int height = screen.bottom - screen.top;
    // SWP_NOSIZE makes the two zeros count for nothing. On a 1024 x 768 screen the top left corner
    // lands at 386, 256.
    platform::SetWindowPos(window, platform::HWND_TOPMOST, width / 2 - 126, height / 3, 0, 0,
                           platform::SWP_NOSIZE);

    // The boot drive counts from 1, so 3 gives 'A' + 3 - 1 = 'C'; the drive numbers in
    // BuildDriveList count from 0.
    installer.target_drive = static_cast<char>('A' + platform::GetBootDrive() - 1);
    platform::GetModuleFileName(installer.module_file_name, sizeof installer.module_file_name);
    BuildDriveList(installer.drives);
    if (installer.drives.limit_exceeded) {
        WarnOfDriveLimit();
    }
    FillDriveBox(window, installer);
    return window;
}

// Once StartApplication has succeeded, each way out passes through StopApplication first.
int InstallerMain(int argc, char** argv) {
    if (!platform::StartApplication(argc, argv)) {
        return 1;
    }
    // A second copy ends at once, showing nothing.
    if (platform::PreviousInstance("install")) {
        platform::StopApplication();
        return 0;
    }
    platform::WindowHandle window = StartInstaller();
    if (window == nullptr) {
        platform::StopApplication();
        return 1;
    }
    platform::ShowWindow(window, platform::SW_SHOWNORMAL);
    // The keyboard of a dialog, for users without a mouse: Tab and Shift+Tab over the
    // controls, Alt+D and Alt+I to the fields, Enter for OK, Esc for Cancel.
    platform::Message message;
    while (platform::GetMessage(&message)) {
        // A message used here as a dialog key must not be dispatched as well, or the key would act
        // twice.
        if (platform::IsDialogMessage(window, &message)) {
            continue;
        }
        platform::TranslateMessage(&message);
        platform::DispatchMessage(&message);
    }
    platform::StopApplication();
    // The loop ended on WM_QUIT, whose wparam is the value given to PostQuitMessage.
    return static_cast<int>(message.wparam);
}

} // namespace install
