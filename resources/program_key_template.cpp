// Dialog 5039: "Program a Key", with menu 111. Its position is the origin of the
// calculator window's client area; the start-up of the dialog moves it.
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace platform;

constexpr ControlTemplate kProgramKeyControls[] = {
    {ControlKind::DefPushButton, kEndProgramming, "End Programming", 100, 5, 65, 14, WS_TABSTOP, 0},
    {ControlKind::PushButton, kCancelProgramming, "Cancel", 100, 20, 65, 14, WS_TABSTOP, 0},
    {ControlKind::DropDown, kKeyList, "", 10, 20, 80, 48, WS_TABSTOP | WS_VSCROLL, 0},
    {ControlKind::GroupBox, kNameGroup, "Function &Name", 5, 5, 90, 30, 0, 0},
    {ControlKind::Edit, kProgramField, "", 10, 50, 150, 12, WS_TABSTOP | WS_BORDER | WS_DISABLED,
     0},
    {ControlKind::GroupBox, kFunctionGroup, "Function", 5, 35, 160, 30, WS_DISABLED, 0},
};

// The list and the program field are named by their group boxes (controls 3 and 5).
constexpr ControlAccess kProgramKeyAccess[] = {
    {kKeyList, nullptr, "pick the key to program; its field holds the key's name",
     AccessibleCaption::Ignored, 3, false},
    {kProgramField, nullptr, "the keys of the program", AccessibleCaption::Ignored, 5, false},
};
} // namespace

const DialogTemplate kProgramKeyTemplate = {
    kProgramKeyDialog,
    WS_POPUP | WS_CAPTION | WS_VISIBLE,
    0,
    0,
    170,
    70,
    "Program a Key",
    nullptr,
    kProgramKeyMenu,
    "MS Sans Serif",
    8,
    kProgramKeyControls,
    6,
    kProgramKeyAccess,
    2,
};

} // namespace resources
