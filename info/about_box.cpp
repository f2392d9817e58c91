// The About box: its procedure fills the three lines of machine facts at the start,
// answers grey for the box, its labels and its buttons, draws the icon frame, and ends
// on OK only.
#include "info/about_box.h"

#include "info/about_grey.h"
#include "info/about_icon_frame.h"
#include "info/about_lines.h"
#include "platform/draw/draw_context.h"
#include "platform/system/drives.h"
#include "platform/system/sysinfo.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"

namespace info {
namespace {

using namespace platform;

// The box's own grey brush, from its start until OK.
BrushHandle grey_brush = nullptr;

void FillMachineFacts(WindowHandle box) {
    char line[kAboutLineSize];
    FormatMemoryLine(GetFreeSpace(), line);
    SetDlgItemText(box, resources::kAboutMemory, line);
    SetDlgItemText(box, resources::kAboutCoprocessor, CoprocessorLine(GetWinFlags()));
    // The figures of the drive the letter names, wherever the program was started from.
    int drive = GetCurrentDrive();
    DiskFreeSpace space;
    int queried = GetDiskFreeSpace(drive, space);
    FormatDiskLine(static_cast<char>('A' + drive), queried, space, line);
    SetDlgItemText(box, resources::kAboutDisk, line);
}

LResult ControlColour(WParam wparam, LParam lparam) {
    switch (HighWord(static_cast<WParam>(lparam))) {
    case CTLCOLOR_BTN:
    case CTLCOLOR_DLG:
    case CTLCOLOR_STATIC:
        if (grey_brush == nullptr) {
            return 0;
        }
        SetBkColor(reinterpret_cast<DCHandle>(wparam), kAboutGrey);
        return reinterpret_cast<LResult>(grey_brush);
    }
    return 0;
}

LResult AboutProc(WindowHandle box, unsigned message, WParam wparam, LParam lparam) {
    switch (message) {
    case WM_INITDIALOG:
        FillMachineFacts(box);
        grey_brush = CreateSolidBrush(kAboutGrey);
        return 1; // the OK button takes the focus
    case WM_CTLCOLOR:
        return ControlColour(wparam, lparam);
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DrawItem*>(lparam);
        if (item->control_id == resources::kAboutIconFrame) {
            DrawIconFrame(*item, LoadIcon(resources::kProgramIcon));
        }
        return 1;
    }
    case WM_COMMAND:
        // Only OK ends the box; Esc and the close button's cancel are ignored.
        if (LowWord(wparam) == IDOK) {
            EndDialog(box, 0);
            DeleteObject(grey_brush);
            grey_brush = nullptr;
        }
        return 1;
    }
    return 0;
}

} // namespace

int RunAboutBox(WindowHandle keypad) {
    int result = DialogBox(resources::kAboutDialog, keypad, AboutProc);
    // A box ended by the quit message never saw OK: its brush goes here.
    if (grey_brush != nullptr) {
        DeleteObject(grey_brush);
        grey_brush = nullptr;
    }
    return result;
}

} // namespace info
