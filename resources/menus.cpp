// Menu 507 of the keypad window and menu 111 of the Program-a-Key dialog. The text after
// "\t" is shown at the right only; the key tables hold the keys.
#include "core/commands.h"
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using platform::MenuItemKind;
using platform::MenuItemTemplate;

// The tree is stored flat: the first number is the depth, and a row belongs to the nearest popup
// above it that is one level up. "&Currency" at 2 thus lies in "&No. of significant figures" at 1,
// itself in "&Configure" at 0, and "&Font" at 1 ends the submenu. Moving a row can therefore
// change its parent. Popups and separators carry command 0. An "&" letter occurs once within a
// popup, so a new item needs an unused one; the precisions 10 to 15 mark their last digit, since
// the leading 1 is common to them.
constexpr MenuItemTemplate kKeypadMenuItems[] = {
    {0, MenuItemKind::Popup, 0, "&Edit"},
    {1, MenuItemKind::Item, core::kCmdCopy, "&Copy\tCtrl+C"},
    {1, MenuItemKind::Item, core::kCmdPaste, "&Paste\tCtrl+V"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, core::kCmdCopyTape, "Copy &tape"},
    {1, MenuItemKind::Item, core::kCmdSaveTapeAs, "Save tape &as..."},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, core::kCmdPaperStrip, "Paper &strip"},
    {1, MenuItemKind::Item, core::kCmdCopyStrip, "Copy st&rip"},
    {1, MenuItemKind::Item, core::kCmdSaveStripAs, "Sa&ve strip as..."},
    {1, MenuItemKind::Item, core::kCmdPrintStrip, "Pri&nt strip..."},
    {1, MenuItemKind::Item, core::kCmdClearStrip, "C&lear strip"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, core::kCmdExportPrograms, "E&xport programs..."},
    {1, MenuItemKind::Item, core::kCmdImportPrograms, "&Import programs..."},
    {0, MenuItemKind::Popup, 0, "&Configure"},
    {1, MenuItemKind::Popup, 0, "&No. of significant figures"},
    {2, MenuItemKind::Item, core::kCmdCurrency, "&Currency\tCtrl+C"},
    {2, MenuItemKind::Separator, 0, ""},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(8), "&8\tCtrl+8"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(9), "&9\tCtrl+9"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(10), "1&0\tCtrl+0"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(11), "1&1\tCtrl+1"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(12), "1&2\tCtrl+2"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(13), "1&3\tCtrl+3"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(14), "1&4\tCtrl+4"},
    {2, MenuItemKind::Item, core::PrecisionCommandOf(15), "1&5\tCtrl+5"},
    {1, MenuItemKind::Item, core::kCmdFont, "&Font\tCtrl+F"},
    {1, MenuItemKind::Item, core::kCmdAlwaysOnTop, "Always on &Top\tCtrl+T"},
    {1, MenuItemKind::Item, core::kCmdUserPositionsIcon, "&User positions icon\tCtrl+U"},
    {1, MenuItemKind::Item, core::kCmdExtraKeys, "Extra function &Keys\tCtrl+K"},
    {1, MenuItemKind::Item, core::kCmdKeepTape, "Kee&p tape"},
    {0, MenuItemKind::Popup, 0, "&Help"},
    {1, MenuItemKind::Item, core::kCmdHelpContents, "&Contents"},
    {1, MenuItemKind::Item, core::kCmdUsingHelp, "&Using help"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, core::kCmdAbout, "&About Quorvane..."},
};

// Copy and Paste have the same command numbers here as in the keypad's Edit menu, so the number
// alone does not tell which menu it was picked from.
constexpr MenuItemTemplate kProgramKeyMenuItems[] = {
    {0, MenuItemKind::Popup, 0, "&Edit"},
    {1, MenuItemKind::Item, core::kCmdCut, "Cut\tCtrl+X"},
    {1, MenuItemKind::Item, core::kCmdCopy, "&Copy\tCtrl+C"},
    {1, MenuItemKind::Item, core::kCmdPaste, "Paste\tCtrl+V"},
    {1, MenuItemKind::Item, core::kCmdDelete, "&Delete\tDel"},
};

} // namespace

// The count is of rows, popups and separators included, 37 here, and sizeof keeps it right when
// rows are added. The extern declaration in templates.h gives this const object external linkage;
// without it the name would be local to this file.
const platform::MenuTemplate kKeypadMenuTemplate = {
    kKeypadMenu, kKeypadMenuItems, sizeof(kKeypadMenuItems) / sizeof(kKeypadMenuItems[0])};
// Five rows: the popup and its four items.
const platform::MenuTemplate kProgramKeyMenuTemplate = {kProgramKeyMenu, kProgramKeyMenuItems,
                                                        sizeof(kProgramKeyMenuItems) /
                                                            sizeof(kProgramKeyMenuItems[0])};

} // namespace resources
