// The records of the resources: dialog templates with their controls, menus, key tables
// and icons. Plain data without Qt, so resources/ can hold them as constants; positions
// and sizes of templates are dialog units (a quarter of the template font's average
// character width across, an eighth of its height down).
#pragma once

#include <cstdint>

namespace platform {

// Window styles, for dialog templates, controls and CreateWindow, with the old platform's
// numbers: the styles of every window in the high word, those of one kind of window (DS_
// of dialogs, ES_ of edit fields) in the low word. WS_CAPTION is two bits, WS_BORDER and
// the dialog frame bit 0x00400000, so a test for the caption wants both bits and a test for
// a border without caption wants WS_BORDER alone of the two. WS_MINIMIZEBOX and WS_TABSTOP
// are the bits that the old platform also reads as the group start and maximise box of
// controls and top-level windows: each is tested only on the windows it is for.
enum : std::uint32_t {
    WS_POPUP = 0x80000000,   // a top-level window
    WS_CHILD = 0x40000000,   // a control inside its parent's client area
    WS_VISIBLE = 0x10000000, // shown when made (controls of a template always are)
    WS_DISABLED = 0x08000000,
    WS_CAPTION = 0x00C00000, // a title bar with the caption
    WS_BORDER = 0x00800000,
    WS_VSCROLL = 0x00200000,
    WS_SYSMENU = 0x00080000,     // the title bar's close button (system menu)
    WS_MINIMIZEBOX = 0x00020000, // the title bar's minimise button (top-level windows)
    WS_TABSTOP = 0x00010000,     // Tab in IsDialogMessage stops here (controls)
    DS_MODALFRAME = 0x0080,      // a dialog frame: no sizing, no minimise button
    ES_UPPERCASE = 0x0008,       // edit fields: what is typed or pasted becomes upper case
    ES_READONLY = 0x0800,        // edit fields
};
// The styles of one kind of window stay clear of the high word and of each other.
static_assert(((DS_MODALFRAME | ES_UPPERCASE | ES_READONLY) & 0xFFFF0000u) == 0);
static_assert((DS_MODALFRAME & (ES_UPPERCASE | ES_READONLY)) == 0);

// Class styles.
enum : std::uint32_t { CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002 };

// The kinds of control a template can hold; each is a Qt widget of its own.
enum class ControlKind : std::uint8_t {
    PushButton,
    DefPushButton,   // the default push button (Enter in IsDialogMessage)
    GroupBox,        // a frame with a caption
    Label,           // left-aligned static text, wrapped at words; "\n" breaks lines
    Icon,            // static icon: the icon resource of ControlTemplate::icon
    BlackRect,       // a filled black rectangle (a rule)
    OwnerDrawButton, // a button its parent draws (WM_DRAWITEM)
    DropDownList,    // a combo box whose text is its selected entry
    DropDown,        // a combo box with an edit field (COMBO_EDIT_ID) above the list
    Edit,            // a single-line edit field
    ListBox,         // a read-only list of lines
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Label;
    std::uint16_t id = 0;  // 0 for controls the programs never address
    const char* text = ""; // caption, "&" before the mnemonic letter ("&&" for "&")
    std::int16_t x = 0, y = 0, cx = 0, cy = 0; // dialog units, in the parent's client area
    std::uint32_t style = 0;
    std::uint16_t icon = 0; // icon resource of an Icon control
};

// What the accessibility layer says of a control beyond what it paints. The name is for
// ears: plain words in place of a caption's abbreviations and signs.
enum class AccessibleCaption : std::uint8_t {
    Ignored,  // the name stays the given one whatever the caption
    Replaces, // a caption other than the template's is the name (a name the user gave)
    Value,    // a caption other than the template's is a number, said after the name
};
struct ControlAccess {
    std::uint16_t control = 0;  // the control's id in its template
    const char* name = nullptr; // null: the caption without its "&"
    const char* description = nullptr;
    AccessibleCaption caption = AccessibleCaption::Ignored;
    std::int8_t label = -1; // index in the template of the control whose text names it
    bool picture = false;   // shown as a picture, whatever kind of control it is
};

struct DialogTemplate {
    std::uint16_t id = 0;
    std::uint32_t style = 0;
    // Position: from the owner's client-area origin, or the screen's when there is no
    // owner. Size: of the client area (below the menu bar).
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    const char* caption = "";
    const char* class_name = nullptr; // null: the platform's dialog class
    std::uint16_t menu = 0;           // menu resource, 0: the class's menu (or none)
    const char* font_face = nullptr;  // null: the system font (and no WM_SETFONT)
    std::uint16_t font_points = 0;
    const ControlTemplate* controls = nullptr;
    std::uint16_t control_count = 0;
    const ControlAccess* access = nullptr; // for the controls that need words of their own
    std::uint16_t access_count = 0;
};

// A menu as a flat list in display order: popups on the bar have level 0, their items
// level 1, the items of a submenu level 2. A Popup opens the items of the next level that
// follow it; "\t" in a caption starts the text shown at the right (never a key).
enum class MenuItemKind : std::uint8_t { Popup, Item, Separator };
struct MenuItemTemplate {
    std::uint8_t level = 0;
    MenuItemKind kind = MenuItemKind::Item;
    std::uint16_t command = 0;
    const char* text = "";
};
struct MenuTemplate {
    std::uint16_t id = 0;
    const MenuItemTemplate* items = nullptr;
    std::uint16_t count = 0;
};

// Key tables. A character row matches a typed character (WM_CHAR) exactly, case
// included; a key row matches a key-down of its virtual key with Shift, Ctrl and Alt down
// exactly as its modifiers say (KEY_SHIFT, KEY_CTRL, KEY_ALT of key_input.h).
enum class KeyRowKind : std::uint8_t { Character, Key };
struct KeyTableRow {
    KeyRowKind kind = KeyRowKind::Character;
    std::uint32_t modifiers = 0; // key rows only
    std::uint16_t key = 0;       // character code or virtual key
    std::uint16_t command = 0;
};
struct KeyTable {
    std::uint16_t id = 0;
    const KeyTableRow* rows = nullptr;
    std::uint16_t count = 0;
};

// An icon as XPM text: the first line "width height colours 1", then one line per
// colour ("c" followed by #rrggbb or None) and one per row of pixels.
struct IconImage {
    std::uint16_t id = 0;
    const char* const* xpm = nullptr;
};

} // namespace platform
