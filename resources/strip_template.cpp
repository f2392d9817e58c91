// Dialog 520: "Paper strip", the strip's lines above the buttons of its commands. Its
// position is the screen's; the shell puts it beside the keypad or where it stood last.
#include "core/commands.h"
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using namespace platform;

constexpr ControlTemplate kStripControls[] = {
    {ControlKind::ListBox, kStripLines, "", 4, 4, 180, 150, WS_TABSTOP | WS_BORDER | WS_VSCROLL, 0},
    {ControlKind::PushButton, core::kCmdCopyStrip, "Copy strip", 4, 158, 88, 14, WS_TABSTOP, 0},
    {ControlKind::PushButton, core::kCmdSaveStripAs, "Save strip as...", 96, 158, 88, 14,
     WS_TABSTOP, 0},
    {ControlKind::PushButton, core::kCmdPrintStrip, "Print strip...", 4, 174, 88, 14, WS_TABSTOP,
     0},
    {ControlKind::PushButton, core::kCmdClearStrip, "Clear strip", 96, 174, 88, 14, WS_TABSTOP, 0},
};

constexpr ControlAccess kStripAccess[] = {
    {kStripLines, "Paper strip", "each line a number with its key, or a result marked star",
     AccessibleCaption::Ignored, -1, false},
};

} // namespace

const DialogTemplate kStripTemplate = {
    kStripDialog,
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    0,
    188,
    192,
    "Paper strip",
    nullptr,
    0,
    "MS Sans Serif",
    8,
    kStripControls,
    sizeof(kStripControls) / sizeof(kStripControls[0]),
    kStripAccess,
    sizeof(kStripAccess) / sizeof(kStripAccess[0]),
};

} // namespace resources
