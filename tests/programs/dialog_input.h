// Real Qt input for the dialog suites: mouse clicks on the widgets that show our windows,
// typing into them, choosing list entries and menu items, with the window activated
// first as the desktop activates a window that is clicked.
#pragma once

#include "platform/base/window_types.h"

#include <string>

namespace programs_test {

// The keys the suites press, numbered as Qt numbers them.
inline constexpr int kKeyEscape = 0x01000000;
inline constexpr int kKeyReturn = 0x01000004;
inline constexpr int kKeyHome = 0x01000010;
inline constexpr int kKeyEnd = 0x01000011;
inline constexpr int kKeyTab = 0x01000001;
inline constexpr int kKeyDown = 0x01000015;
inline constexpr int kKey5 = 0x35;
inline constexpr int kKeyK = 0x4b;
inline constexpr int kKeyP = 0x50;
inline constexpr int kShift = 0x02000000; // modifiers
inline constexpr int kCtrl = 0x04000000;

// The keypad's message loop run until nothing is left.
void Pump();

// A mouse click in the middle of the window (a control or its field).
void Click(platform::WindowHandle window);
// Types the text into the window as key presses, then pumps.
void Type(platform::WindowHandle window, const char* text);
// One key (a Qt key number) pressed and released on the window, then pumps.
void PressKey(platform::WindowHandle window, int qt_key, int qt_modifiers = 0);
// A key only pressed, or only released, then pumps.
void QTestKeyPress(platform::WindowHandle window, int qt_key);
void QTestKeyRelease(platform::WindowHandle window, int qt_key);
// A key pressed and released in the dropped-down list, then pumps.
void PressKeyInDroppedList(int qt_key);
// Clicks entry index of the drop-down list, dropping it down first if it is closed.
void ChooseEntry(platform::WindowHandle list, int index);
// The texts of the list's entries, in order.
std::string ListEntries(platform::WindowHandle list);
// Opens the first menu of the window's menu bar by a click; the menu stays open.
void OpenFirstMenu(platform::WindowHandle window);
// Closes an open menu with Esc.
void CloseMenu();
// Opens the first menu and clicks the item whose text starts with text.
void ChooseMenuItem(platform::WindowHandle window, const char* text);
// The window's rectangle as the desktop shows it, and a request to close it there.
void CloseFromDesktop(platform::WindowHandle window);

} // namespace programs_test
