// Menu 507 of the keypad window and menu 111 of the Program-a-Key dialog. The text after
// "\t" is shown at the right only; the key tables hold the keys.
#include "resources/templates.h"

#include "resources/resource_ids.h"

namespace resources {
namespace {

using platform::MenuItemKind;
using platform::MenuItemTemplate;

constexpr MenuItemTemplate kKeypadMenuItems[] = {
    {0, MenuItemKind::Popup, 0, "&Edit"},
    {1, MenuItemKind::Item, kMenuCopy, "&Copy\tCtrl+C"},
    {1, MenuItemKind::Item, kMenuPaste, "&Paste\tCtrl+V"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, kMenuCopyTape, "Copy &tape"},
    {1, MenuItemKind::Item, kMenuSaveTapeAs, "Save tape &as..."},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, kMenuPaperStrip, "Paper &strip"},
    {1, MenuItemKind::Item, kMenuCopyStrip, "Copy st&rip"},
    {1, MenuItemKind::Item, kMenuSaveStripAs, "Sa&ve strip as..."},
    {1, MenuItemKind::Item, kMenuPrintStrip, "Pri&nt strip..."},
    {1, MenuItemKind::Item, kMenuClearStrip, "C&lear strip"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, kMenuExportPrograms, "E&xport programs..."},
    {1, MenuItemKind::Item, kMenuImportPrograms, "&Import programs..."},
    {0, MenuItemKind::Popup, 0, "&Configure"},
    {1, MenuItemKind::Popup, 0, "&No. of significant figures"},
    {2, MenuItemKind::Item, kMenuCurrency, "&Currency\tCtrl+C"},
    {2, MenuItemKind::Separator, 0, ""},
    {2, MenuItemKind::Item, core::MenuPrecision(8), "&8\tCtrl+8"},
    {2, MenuItemKind::Item, core::MenuPrecision(9), "&9\tCtrl+9"},
    {2, MenuItemKind::Item, core::MenuPrecision(10), "1&0\tCtrl+0"},
    {2, MenuItemKind::Item, core::MenuPrecision(11), "1&1\tCtrl+1"},
    {2, MenuItemKind::Item, core::MenuPrecision(12), "1&2\tCtrl+2"},
    {2, MenuItemKind::Item, core::MenuPrecision(13), "1&3\tCtrl+3"},
    {2, MenuItemKind::Item, core::MenuPrecision(14), "1&4\tCtrl+4"},
    {2, MenuItemKind::Item, core::MenuPrecision(15), "1&5\tCtrl+5"},
    {1, MenuItemKind::Item, kMenuFont, "&Font\tCtrl+F"},
    {1, MenuItemKind::Item, kMenuAlwaysOnTop, "Always on &Top\tCtrl+T"},
    {1, MenuItemKind::Item, kMenuUserPositionsIcon, "&User positions icon\tCtrl+U"},
    {1, MenuItemKind::Item, kMenuExtraKeys, "Extra function &Keys\tCtrl+K"},
    {1, MenuItemKind::Item, kMenuKeepTape, "Kee&p tape"},
    {0, MenuItemKind::Popup, 0, "&Help"},
    {1, MenuItemKind::Item, kMenuHelpContents, "&Contents"},
    {1, MenuItemKind::Item, kMenuUsingHelp, "&Using help"},
    {1, MenuItemKind::Separator, 0, ""},
    {1, MenuItemKind::Item, kMenuAbout, "&About Quorvane..."},
};

constexpr MenuItemTemplate kProgramKeyMenuItems[] = {
    {0, MenuItemKind::Popup, 0, "&Edit"},
    {1, MenuItemKind::Item, kMenuCut, "Cut\tCtrl+X"},
    {1, MenuItemKind::Item, kMenuCopy, "&Copy\tCtrl+C"},
    {1, MenuItemKind::Item, kMenuPaste, "Paste\tCtrl+V"},
    {1, MenuItemKind::Item, kMenuDelete, "&Delete\tDel"},
};

} // namespace

const platform::MenuTemplate kKeypadMenuTemplate = {
    kKeypadMenu, kKeypadMenuItems, sizeof(kKeypadMenuItems) / sizeof(kKeypadMenuItems[0])};
const platform::MenuTemplate kProgramKeyMenuTemplate = {kProgramKeyMenu, kProgramKeyMenuItems,
                                                        sizeof(kProgramKeyMenuItems) /
                                                            sizeof(kProgramKeyMenuItems[0])};

} // namespace resources
