// Message numbers, notification codes and the records some messages point at. The names
// borrowed from the old platform carry its numbers, so that whoever knows them is not
// misled; BM_CLICK and LB_SETCOUNT, which it lacked, have their successor's.
// CB_INSERTSTRINGS and WM_GETLISTLINE are our own.
#pragma once

#include "platform/base/window_types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum : unsigned {
    // The first number free for a program's own messages, and the first of the controls'
    // own: the messages of different control types share their numbers.
    WM_USER = 0x0400,

    // Focus. wparam: the window gaining (for KILLFOCUS) or losing (SETFOCUS) the focus.
    WM_KILLFOCUS = 8,
    WM_SETFOCUS = 7,

    // Life of a window. WM_QUIT: wparam the exit code. WM_QUERYENDSESSION: answer 1 to
    // let the session end. WM_CLOSE: the default handling destroys the window.
    WM_CREATE = 1,
    WM_DESTROY = 2,
    WM_CLOSE = 16,
    WM_QUIT = 18,
    WM_QUERYENDSESSION = 17,
    WM_WININICHANGE = 26, // the desktop's settings (colours, fonts) changed
    WM_PAINT = 15,

    // Text and fonts. WM_SETTEXT: lparam a zero-terminated UTF-8 text. WM_GETTEXT:
    // wparam the buffer size, lparam the buffer; answers the length copied (at most
    // size - 1, always terminated). WM_SETFONT: wparam a FontHandle, lparam 1 to redraw.
    WM_SETTEXT = 12,
    WM_GETTEXT = 13,
    WM_GETTEXTLENGTH = 14,
    WM_SETFONT = 48,
    WM_GETFONT = 49,

    // Placement (placement.h). WM_WINDOWPOSCHANGING: lparam a WindowPos* the procedure
    // may change. WM_NCCALCSIZE: wparam 1 and lparam a NcCalcSizeParams* when asked by
    // SWP_FRAMECHANGED. WM_QUERYDRAGICON: answer an IconHandle (or 0).
    WM_WINDOWPOSCHANGING = 70,
    WM_NCCALCSIZE = 131,
    WM_QUERYDRAGICON = 55,

    // Dialogs and menus. WM_COMMAND: wparam the command, lparam 0 from a menu,
    // MakeCommandLParam(0, 1) from a key table, MakeCommandLParam(handle number,
    // notification) from a control. WM_INITMENU: wparam the MenuHandle, each time a menu
    // of the bar drops down and before a key table runs a command of the menu.
    // WM_CTLCOLOR: wparam a DCHandle, lparam MakeCommandLParam(handle number, CTLCOLOR_*);
    // answer a BrushHandle or 0 for the default colours. WM_DRAWITEM: lparam a DrawItem*.
    WM_INITDIALOG = 272,
    WM_COMMAND = 273,
    WM_INITMENU = 278,
    WM_CTLCOLOR = 25,
    WM_DRAWITEM = 43,

    // Clipboard operations of text fields (edit fields, the edit field of a combo box).
    WM_CUT = 768,
    WM_COPY = 769,
    WM_PASTE = 770,
    WM_CLEAR = 771,

    // Keys (key_input.h gives the lparam layout). WM_CHAR: wparam the character's code
    // (Unicode), lparam that of its key-down. WM_SYSCHAR: the character of a key typed
    // with Alt (and without Ctrl): key tables and text fields ignore it.
    WM_KEYDOWN = 256,
    WM_KEYUP = 257,
    WM_CHAR = 258,
    WM_SYSCHAR = 262,

    // A request of the window's system keys. wparam SC_KEYMENU: the menu bar from the
    // keyboard, lparam the character of Alt with a letter (that letter's menu drops
    // down) or 0 (the bar is selected). Queued by the key table and dialog steps for the
    // keys they leave; the default handling carries it out.
    WM_SYSCOMMAND = 274,

    // Push buttons. BM_SETSTATE: wparam 1 shows the button pushed, 0 lets it up, without
    // a click. BM_GETSTATE answers 1 while it is shown pushed. BM_CLICK clicks it.
    BM_SETSTATE = WM_USER + 3,
    BM_GETSTATE = WM_USER + 2,
    BM_CLICK = 0x00F5,

    // Edit fields. EM_GETSEL answers start | end << 16 (characters). EM_SETSEL: wparam
    // start, lparam end (-1: the end of the text). EM_LIMITTEXT: wparam the most
    // characters (0: no limit but the platform's). EM_SETREADONLY: wparam 1 or 0.
    EM_GETSEL = WM_USER + 0,
    EM_SETSEL = WM_USER + 1,
    EM_LIMITTEXT = WM_USER + 21,
    EM_SETREADONLY = WM_USER + 31,
    EM_REPLACESEL = WM_USER + 18, // lparam the UTF-8 text that replaces the selection

    // Combo boxes (drop-down lists, with or without an edit field). Indexes from 0;
    // CB_ERR for "none" or a refused request.
    CB_ADDSTRING = WM_USER + 3,     // lparam text; answers the new index
    CB_INSERTSTRING = WM_USER + 10, // wparam index (-1: at the end), lparam text; the index
    CB_DELETESTRING = WM_USER + 4,  // wparam index; answers the count left
    CB_RESETCONTENT = WM_USER + 11, // empties the list and the edit field
    CB_GETCOUNT = WM_USER + 6,
    CB_SETCURSEL = WM_USER + 14, // wparam index (-1: none); answers it, or CB_ERR
    CB_GETCURSEL = WM_USER + 7,
    CB_GETLBTEXT = WM_USER + 8,     // wparam index, lparam a TextBuffer*; answers the length
    CB_GETLBTEXTLEN = WM_USER + 9,  // wparam index; answers the length in bytes
    CB_SHOWDROPDOWN = WM_USER + 15, // wparam 1 drops the list down, 0 closes it
    CB_GETDROPPEDSTATE = WM_USER + 23,
    CB_LIMITTEXT = WM_USER + 1,  // wparam the most characters of the edit field
    CB_GETEDITSEL = WM_USER + 0, // answers start | end << 16 of the edit field's selection
    CB_SETEDITSEL = WM_USER + 2, // lparam start | end << 16
    // The platform's own: many texts inserted at once, wparam the index of the first
    // (-1: at the end), lparam a TextList*; answers that index, or CB_ERR.
    CB_INSERTSTRINGS = WM_USER + 100,

    // List boxes. Indexes from 0; LB_ERR for "none" or a refused request.
    LB_RESETCONTENT = WM_USER + 5,
    LB_GETCURSEL = WM_USER + 9,   // the line the user is on
    LB_GETTEXT = WM_USER + 10,    // wparam index, lparam a TextBuffer*; answers the length
    LB_GETTEXTLEN = WM_USER + 11, // wparam index; answers the length in bytes
    LB_GETCOUNT = WM_USER + 12,
    // A list box's lines are its owner's (list_box.cpp). LB_SETCOUNT: wparam how many the
    // owner holds now, lparam how many of them are new since the last count (new lines
    // come at the end, and as many beyond the count went from the top); shown a moment
    // later, together. WM_GETLISTLINE, sent by the list to its parent: wparam the line's
    // index, lparam a TextBuffer* to fill; answer 1 with the line, 0 when there is none.
    LB_SETCOUNT = 0x01A7,
    WM_GETLISTLINE = 0x03FF,
};

inline constexpr LResult CB_ERR = -1;
inline constexpr LResult LB_ERR = -1;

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
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300, // the user changed the text
};

// The identifier of the edit field inside a combo box with an edit field: GetDlgItem
// (combo, COMBO_EDIT_ID) is that field.
inline constexpr std::uint16_t COMBO_EDIT_ID = 1001;

// Control types of WM_CTLCOLOR.
enum : std::uint16_t { CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4, CTLCOLOR_STATIC = 6 };

// A bounded text buffer, for CB_GETLBTEXT and LB_GETTEXT: at most size - 1 bytes and a terminator.
struct TextBuffer {
    char* text = nullptr;
    std::size_t size = 0;
};

// Texts for CB_INSERTSTRINGS, in order: count texts, each ended by '\n', in one block (a
// file as read), which the list copies once, into its own entries.
struct TextList {
    std::string_view lines;
    std::size_t count = 0;
};

// The draw request of an owner-drawn button (WM_DRAWITEM to its parent). The context
// draws on the button for the time of the request only.
struct DeviceContext;
enum : unsigned { ODT_BUTTON = 4 };
enum : unsigned { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : unsigned { ODS_SELECTED = 1, ODS_DISABLED = 4, ODS_FOCUS = 0x10 };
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
