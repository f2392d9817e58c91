// Dialog 101: the installer's window, of the class "Install".
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace platform;

constexpr ControlTemplate kInstallControls[] = {
    {ControlKind::DefPushButton, kOkButton, "OK", 70, 10, 50, 14, WS_TABSTOP, 0},
    {ControlKind::PushButton, kCancelButton, "Cancel", 70, 30, 50, 14, WS_TABSTOP, 0},
    {ControlKind::DropDown, kInstallDriveBox, "", 5, 50, 48, 37, WS_TABSTOP | WS_VSCROLL, 0},
    {ControlKind::Edit, kInstallDirectory, "", 5, 85, 115, 13,
     WS_TABSTOP | WS_BORDER | ES_READONLY | ES_UPPERCASE, 0},
    {ControlKind::Label, 0, "&Drive", 10, 40, 30, 10, 0, 0},
    {ControlKind::Label, kInstallDirectoryLabel, "D&Irectory", 10, 75, 30, 8, 0, 0},
    {ControlKind::Icon, kInstallIconControl, "", 5, 5, 18, 20, 0, kInstallIcon},
};

// The drive list and the directory field are named by their labels (controls 4 and 5);
// the directory label's "&" falls inside its word, which is said whole.
constexpr ControlAccess kInstallAccess[] = {
    {kInstallDriveBox, nullptr, "the drive to install on", AccessibleCaption::Ignored, 4, false},
    {kInstallDirectory, nullptr, "the folder the files go to", AccessibleCaption::Ignored, 5,
     false},
    {kInstallDirectoryLabel, "Directory", nullptr, AccessibleCaption::Ignored, -1, false},
    {kInstallIconControl, "Installer icon", nullptr, AccessibleCaption::Ignored, -1, true},
};
} // namespace

const DialogTemplate kInstallTemplate = {
    kInstallDialog,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    0,
    126,
    103,
    "Install Quorvane",
    kInstallClass,
    0,
    "MS Sans Serif",
    8,
    kInstallControls,
    7,
    kInstallAccess,
    4,
};

} // namespace resources
