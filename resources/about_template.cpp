// Dialog 512: the About box, at 80,40 from the keypad window's client area.
#include "resources/templates.h"

#include "resources/maker.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace platform;

// The order of rows matters: kAboutAccess refers to labels by position, counted from 0, so
// "Available Memory:" is 4 and its figure 5. A row put in above them shifts those numbers. Each
// figure shares the y of its label (90, 98, 106). The black line and the OK button both end at x
// 255 (55 + 200 and 215 + 40).
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::OwnerDrawButton, kAboutIconFrame, "", 6, 6, 38, 40, WS_DISABLED, 0},
    {ControlKind::Label, 0, "Quorvane Version 1.3a", 55, 6, 92, 8, 0, 0},
    {ControlKind::Label, 0, "By\n" QUORVANE_MAKER_LINES, 55, 15, 142, 60, 0, 0},
    {ControlKind::BlackRect, 0, "", 55, 80, 200, 1, 0, 0},
    {ControlKind::Label, 0, "Available Memory:", 55, 90, 63, 8, 0, 0},
    {ControlKind::Label, kAboutMemory, "(Avail mem)", 127, 90, 129, 8, 0, 0},
    {ControlKind::Label, 0, "Math Co-processor:", 55, 98, 64, 8, 0, 0},
    {ControlKind::Label, kAboutCoprocessor, "(Math coprocessor)", 127, 98, 129, 8, 0, 0},
    {ControlKind::Label, 0, "Disk Space:", 55, 106, 70, 8, 0, 0},
    {ControlKind::Label, kAboutDisk, "(Disk space)", 127, 106, 128, 8, 0, 0},
    {ControlKind::DefPushButton, kOkButton, "OK", 215, 6, 40, 14, WS_TABSTOP, 0},
};

// Each figure is named by the label before it (controls 4, 6 and 8), so that a reader
// says the line whole.
constexpr ControlAccess kAboutAccess[] = {
    {kAboutIconFrame, "Quorvane icon", nullptr, AccessibleCaption::Ignored, -1, true},
    {kAboutMemory, nullptr, nullptr, AccessibleCaption::Ignored, 4, false},
    {kAboutCoprocessor, nullptr, nullptr, AccessibleCaption::Ignored, 6, false},
    {kAboutDisk, nullptr, nullptr, AccessibleCaption::Ignored, 8, false},
};
} // namespace

// The 11 and the 4 are the row counts of the two arrays and must follow any row added or removed.
// The height of 114 is just where the last line ends (106 + 8), so one more line needs a taller
// box.
const DialogTemplate kAboutTemplate = {
    kAboutDialog,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    80,
    40,
    261,
    114,
    "About Quorvane",
    nullptr,
    0,
    "Helv",
    8,
    kAboutControls,
    11,
    kAboutAccess,
    4,
};

} // namespace resources
