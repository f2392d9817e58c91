// Message numbers, notification codes and the records some messages point at. Numbers
// the programs rely on are fixed (WM_KILLFOCUS 8, WM_KEYDOWN 256, WM_KEYUP 257,
// BM_SETSTATE 1027, the combo box notifications 1 and 4); the rest are this platform's own.
#pragma once

#include "platform/window_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum : unsigned {
    // Focus. wparam: the window gaining (for KILLFOCUS) or losing (SETFOCUS) the focus.
    WM_KILLFOCUS = 8,
    WM_SETFOCUS = 9,

    // Life of a window. WM_QUIT: wparam the exit code. WM_QUERYENDSESSION: answer 1 to
    // let the session end. WM_CLOSE: the default handling destroys the window.
    WM_CREATE = 32,
    WM_DESTROY = 33,
    WM_CLOSE = 34,
    WM_QUIT = 35,
    WM_QUERYENDSESSION = 36,
    WM_WININICHANGE = 37, // the desktop's settings (colours, fonts) changed
    WM_PAINT = 38,

    // Text and fonts. WM_SETTEXT: lparam a zero-terminated UTF-8 text. WM_GETTEXT:
    // wparam the buffer size, lparam the buffer; answers the length copied (at most
    // size - 1, always terminated). WM_SETFONT: wparam a FontHandle, lparam 1 to redraw.
    WM_SETTEXT = 48,
    WM_GETTEXT = 49,
    WM_GETTEXTLENGTH = 50,
    WM_SETFONT = 51,
    WM_GETFONT = 52,

    // Placement (placement.h). WM_WINDOWPOSCHANGING: lparam a WindowPos* the procedure
    // may change. WM_NCCALCSIZE: wparam 1 and lparam a NcCalcSizeParams* when asked by
    // SWP_FRAMECHANGED. WM_QUERYDRAGICON: answer an IconHandle (or 0).
    WM_WINDOWPOSCHANGING = 64,
    WM_NCCALCSIZE = 65,
    WM_QUERYDRAGICON = 66,

    // Dialogs and menus. WM_COMMAND: wparam the command, lparam 0 from a menu,
    // MakeCommandLParam(0, 1) from a key table, MakeCommandLParam(handle number,
    // notification) from a control. WM_INITMENU: wparam the MenuHandle, each time a menu
    // of the bar drops down and before a key table runs a command of the menu.
    // WM_CTLCOLOR: wparam a DCHandle, lparam MakeCommandLParam(handle number, CTLCOLOR_*);
    // answer a BrushHandle or 0 for the default colours. WM_DRAWITEM: lparam a DrawItem*.
    WM_INITDIALOG = 80,
    WM_COMMAND = 81,
    WM_INITMENU = 82,
    WM_CTLCOLOR = 83,
    WM_DRAWITEM = 84,

    // Clipboard operations of text fields (edit fields, the edit field of a combo box).
    WM_CUT = 96,
    WM_COPY = 97,
    WM_PASTE = 98,
    WM_CLEAR = 99,

    // Keys (key_input.h gives the lparam layout). WM_CHAR: wparam the character's code
    // (Unicode), lparam that of its key-down. WM_SYSCHAR: the character of a key typed
    // with Alt (and without Ctrl): key tables and text fields ignore it.
    WM_KEYDOWN = 256,
    WM_KEYUP = 257,
    WM_CHAR = 260,
    WM_SYSCHAR = 261,

    // A request of the window's system keys. wparam SC_KEYMENU: the menu bar from the
    // keyboard, lparam the character of Alt with a letter (that letter's menu drops
    // down) or 0 (the bar is selected). Queued by the key table and dialog steps for the
    // keys they leave; the default handling carries it out.
    WM_SYSCOMMAND = 274,

    // Push buttons. BM_SETSTATE: wparam 1 shows the button pushed, 0 lets it up, without
    // a click. BM_GETSTATE answers 1 while it is shown pushed. BM_CLICK clicks it.
    BM_SETSTATE = 1027,
    BM_GETSTATE = 1030,
    BM_CLICK = 1031,

    // Edit fields. EM_GETSEL answers start | end << 16 (characters). EM_SETSEL: wparam
    // start, lparam end (-1: the end of the text). EM_LIMITTEXT: wparam the most
    // characters (0: no limit but the platform's). EM_SETREADONLY: wparam 1 or 0.
    EM_GETSEL = 1100,
    EM_SETSEL = 1101,
    EM_LIMITTEXT = 1102,
    EM_SETREADONLY = 1103,
    EM_REPLACESEL = 1104, // lparam the UTF-8 text that replaces the selection

    // Combo boxes (drop-down lists, with or without an edit field). Indexes from 0;
    // CB_ERR for "none" or a refused request.
    CB_ADDSTRING = 1200,    // lparam text; answers the new index
    CB_INSERTSTRING = 1201, // wparam index (-1: at the end), lparam text; the index
    CB_DELETESTRING = 1202, // wparam index; answers the count left
    CB_RESETCONTENT = 1203, // empties the list and the edit field
    CB_GETCOUNT = 1204,
    CB_SETCURSEL = 1205, // wparam index (-1: none); answers it, or CB_ERR
    CB_GETCURSEL = 1206,
    CB_GETLBTEXT = 1207,    // wparam index, lparam a TextBuffer*; answers the length
    CB_GETLBTEXTLEN = 1208, // wparam index; answers the length in bytes
    CB_SHOWDROPDOWN = 1209, // wparam 1 drops the list down, 0 closes it
    CB_GETDROPPEDSTATE = 1210,
    CB_LIMITTEXT = 1211,  // wparam the most characters of the edit field
    CB_GETEDITSEL = 1212, // answers start | end << 16 of the edit field's selection
    CB_SETEDITSEL = 1213, // lparam start | end << 16
    // The platform's own: many texts inserted at once, wparam the index of the first
    // (-1: at the end), lparam a TextList*; answers that index, or CB_ERR.
    CB_INSERTSTRINGS = 1290,

    // The first number free for a program's own messages.
    WM_USER = 0x4000,
};

inline constexpr LResult CB_ERR = -1;

inline constexpr WParam SC_KEYMENU = 0xF100;

// Commands of the standard buttons.
inline constexpr unsigned IDOK = 1;
inline constexpr unsigned IDCANCEL = 2;
inline constexpr unsigned IDYES = 6;
inline constexpr unsigned IDNO = 7;

// Notifications, in the high word of a control's WM_COMMAND lparam.
enum : std::uint16_t {
    BN_CLICKED = 0,
    CBN_SELCHANGE = 1, // the user picked another entry of the list
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,  // the combo box (or its edit field) lost the focus
    CBN_EDITCHANGE = 5, // the user changed the text of the edit field
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    EN_SETFOCUS = 16,
    EN_KILLFOCUS = 17,
    EN_CHANGE = 18, // the user changed the text
};

// The identifier of the edit field inside a combo box with an edit field: GetDlgItem
// (combo, COMBO_EDIT_ID) is that field.
inline constexpr std::uint16_t COMBO_EDIT_ID = 1001;

// Control types of WM_CTLCOLOR.
enum : std::uint16_t { CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4, CTLCOLOR_STATIC = 6 };

// A bounded text buffer, for CB_GETLBTEXT: at most size - 1 bytes and a terminator.
struct TextBuffer {
    char* text = nullptr;
    std::size_t size = 0;
};

// Texts for CB_INSERTSTRINGS, in order.
struct TextList {
    const std::string* texts = nullptr;
    std::size_t count = 0;
};

// The draw request of an owner-drawn button (WM_DRAWITEM to its parent). The context
// draws on the button for the time of the request only.
struct DeviceContext;
enum : unsigned { ODT_BUTTON = 1 };
enum : unsigned { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : unsigned { ODS_SELECTED = 1, ODS_FOCUS = 2, ODS_DISABLED = 4 };
struct DrawItem {
    unsigned control_type = ODT_BUTTON;
    unsigned control_id = 0;
    unsigned action = ODA_DRAWENTIRE;
    unsigned state = 0;
    WindowHandle item = nullptr;
    DeviceContext* dc = nullptr;
    Rect item_rect; // the button's client rectangle
};

} // namespace platform
