// Message boxes: a text, a caption, an icon and an OK button. While a box is up the
// program's message queue goes on being served, as in any modal loop of the platform.
#pragma once

#include "platform/base/window_types.h"

namespace platform {

// The old platform's numbers: the buttons in the low four bits, the icon in the next four,
// the modality above. None of ours is the sum of others, so each may be tested as a bit.
enum : unsigned {
    MB_OK = 0x0000,
    MB_YESNO = 0x0004, // Yes and No buttons in place of OK
    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONINFORMATION = 0x0040,
    // Every window of the program takes no input while the box is up. Without it only the
    // owner is blocked, and a box without owner blocks nothing.
    MB_TASKMODAL = 0x2000,
};

// The caption a box without one of its own shows.
inline constexpr const char* kDefaultMessageBoxCaption = "Error";

// Shows the box (text and caption in UTF-8; a null caption gives the default caption)
// and returns when the user has closed it: IDOK (1), or with MB_YESNO IDYES or IDNO (Esc
// and closing the box are No); 0 when it could not be shown or the loop was asked to quit
// meanwhile (WM_QUIT is posted again for the loop outside).
int MessageBox(WindowHandle owner, const char* text, const char* caption, unsigned flags);

} // namespace platform
