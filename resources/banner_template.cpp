// Dialog 112: the start-up banner.
#include "resources/templates.h"

#include "resources/maker.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace platform;

// The text beside the icon ends at x 95 (30 + 65), short of the button at 100, and at y 80, above
// the notice at 90. Longer maker lines have only that room.
constexpr ControlTemplate kBannerControls[] = {
    {ControlKind::DefPushButton, kOkButton, "OK", 100, 5, 35, 14, WS_TABSTOP, 0},
    {ControlKind::Icon, kBannerIcon, "", 5, 5, 18, 20, 0, kProgramIcon},
    {ControlKind::Label, 0, "Quorvane ver 1.3a\n\nBy\n\n" QUORVANE_MAKER_LINES, 30, 0, 65, 80, 0,
     0},
    {ControlKind::Label, kBannerNotice, QUORVANE_MAKER_NOTICE, 5, 90, 126, 8, 0, 0},
};

// The icon carries its own name, so its label position is -1.
constexpr ControlAccess kBannerAccess[] = {
    {kBannerIcon, "Quorvane icon", nullptr, AccessibleCaption::Ignored, -1, true},
};
} // namespace

// The 4 and the 1 count the rows of the two arrays above and must change with them.
const DialogTemplate kBannerTemplate = {
    kBannerDialog,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
    0,
    0,
    137,
    114,
    "Quorvane Ver 1.3",
    nullptr,
    0,
    "MS Sans Serif",
    8,
    kBannerControls,
    4,
    kBannerAccess,
    1,
};

} // namespace resources
