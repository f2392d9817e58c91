// The installer's window: class "Install" from template 101, the drive box, the
// directory field, OK and Cancel.
#pragma once

#include "install/drive_list.h"
#include "platform/base/window_types.h"

namespace install {

struct Installer {
    platform::WindowHandle window = nullptr;
    char target_drive = 'C'; // changed only by picking an entry of the drive box
    DriveList drives;
    char module_file_name[260] = {}; // the installer's own, the files' source folder
};

Installer& TheInstaller();

// Registers the class, makes the window (hidden), places it, chooses the boot drive,
// builds the drive list (with the warning when there were more drives than it holds)
// and fills the drive box and the directory field. The window, or null on failure.
platform::WindowHandle StartInstaller();

platform::LResult InstallerProc(platform::WindowHandle window, unsigned message,
                                platform::WParam wparam, platform::LParam lparam);

// The program: one copy only, the window shown, the message loop; the exit code.
int InstallerMain(int argc, char** argv);

} // namespace install
