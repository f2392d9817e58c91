// Windows: classes, making and destroying windows, their procedures, the tree of
// children, identifiers, text, enabling, showing, focus and invalidation. Every window
// owns the Qt widget that shows it; a control's state (text, selection, enabled, shown)
// lives in its widget and is read from there. All of it runs on the one thread of the
// message loop. The borrowed names (COLOR_, IDC_, GWL_, GW_, SW_) carry the old
// platform's numbers.
#pragma once

#include "platform/base/template_types.h"
#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// A window class. background is a system colour + 1 (COLOR_WINDOW + 1 is 6).
enum : int { COLOR_WINDOW = 5, COLOR_BTNFACE = 15 };
struct WindowClass {
    std::uint32_t style = 0; // CS_*
    WindowProc proc = nullptr;
    int class_extra = 0;
    int window_extra = 0; // kept for the record; windows hold no extra bytes
    IconHandle icon = nullptr;
    CursorHandle cursor = nullptr;
    int background = COLOR_WINDOW + 1;
    std::uint16_t menu = 0; // menu resource, 0: none
    const char* name = "";
};
// 1 when registered; 0 when the name is taken or empty, or there is no procedure.
int RegisterClass(const WindowClass* window_class);

// The icon resource id (icon 502, 102), loaded once and kept for the run; null if none.
IconHandle LoadIcon(std::uint16_t id);
enum : std::uint16_t { IDC_ARROW = 32512 };
CursorHandle LoadCursor(std::uint16_t id);

// Makes a window of a registered class (or of the platform's control classes "Button",
// "Static", "ComboBox", "Edit"). Top-level (WS_POPUP) windows are placed in screen
// pixels, controls (WS_CHILD, parent given) in their parent's client area. The new
// window's procedure gets WM_CREATE before CreateWindow returns. Null on failure.
WindowHandle CreateWindow(const char* class_name, const char* caption, std::uint32_t style, int x,
                          int y, int width, int height, WindowHandle parent, std::uint16_t id);

// WM_DESTROY to the window, then its children and owned windows are destroyed; its
// queued messages are dropped and its handle is no longer a window. 1 on success.
int DestroyWindow(WindowHandle window);
int IsWindow(WindowHandle window);

// The first top-level window of the class (and caption, unless null), in this process.
WindowHandle FindWindow(const char* class_name, const char* caption);

// The default handling of every message a procedure does not handle itself: WM_CLOSE
// destroys the window, WM_SETTEXT/WM_GETTEXT set and read the caption, key messages of a
// control go back to its widget, WM_PAINT repaints, Alt+F4 on a top-level window closes
// it; everything else answers 0.
LResult DefWindowProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult CallWindowProc(WindowProc proc, WindowHandle window, unsigned message, WParam wparam,
                       LParam lparam);

// GWL_WNDPROC reads or replaces the procedure (SetWindowLong answers the previous one,
// which stays callable with CallWindowProc); GWL_ID the identifier (the old platform read
// it as a word, GWW_ID; its successor's GWL_ID has the same number); GWL_STYLE the style.
enum : int { GWL_WNDPROC = -4, GWL_ID = -12, GWL_STYLE = -16 };
LParam GetWindowLong(WindowHandle window, int index);
LParam SetWindowLong(WindowHandle window, int index, LParam value);

// The tree: GW_CHILD the first child, GW_HWNDNEXT the next sibling, in creation (template)
// order; null at the end.
enum : unsigned { GW_HWNDNEXT = 2, GW_CHILD = 5 };
WindowHandle GetWindow(WindowHandle window, unsigned relation);
WindowHandle GetParent(WindowHandle window);          // a control's parent, a window's owner
WindowHandle GetDlgItem(WindowHandle dialog, int id); // among its direct children
int GetDlgCtrlID(WindowHandle window);
// The number that stands for the window in the low word of a control's WM_COMMAND and
// WM_CTLCOLOR lparam, and the window it stands for.
std::uint16_t HandleNumber(WindowHandle window);
WindowHandle WindowFromHandleNumber(std::uint16_t number);

// WM_SETTEXT to the dialog's control; 1 when it took the text.
int SetDlgItemText(WindowHandle dialog, int id, const char* text);
// SendMessage to the dialog's control; 0 when there is no such control.
LResult SendDlgItemMessage(WindowHandle dialog, int id, unsigned message, WParam wparam,
                           LParam lparam);

// Enabling: answers 1 if the window was disabled before. A disabled control takes no
// input and is drawn greyed.
int EnableWindow(WindowHandle window, int enable);
int IsWindowEnabled(WindowHandle window);

// Show commands. The minimised (icon) state is a 36 x 36 icon window on the desktop
// (placement.h); SW_RESTORE and SW_SHOWNORMAL bring the normal window back.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5, // and make it the active window
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_RESTORE = 9,
};
// Answers 1 if the window was visible before.
int ShowWindow(WindowHandle window, int command);
int IsWindowVisible(WindowHandle window);
int IsIconic(WindowHandle window);

// Asks for a repaint of the rectangle (null: the whole client area); the erase flag is
// kept for the record (every repaint draws the background).
int InvalidateRect(WindowHandle window, const Rect* rect, int erase);

// The keyboard focus. SetFocus answers the window that had it; the windows get
// WM_KILLFOCUS and WM_SETFOCUS (sent) as the focus moves, also when the user moves it.
WindowHandle SetFocus(WindowHandle window);
WindowHandle GetFocus();

} // namespace platform
