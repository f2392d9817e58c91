#include "info/banner.h"

#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "resources/resource_ids.h"

namespace info {

using namespace platform;

// Centred on the screen and topmost, its size unchanged; it was made at the origin.
static void CentreBanner(WindowHandle banner) {
    Rect desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    Rect own;
    GetWindowRect(banner, &own);
    int x = ((desktop.right - desktop.left) - (own.right - own.left)) / 2;
    int y = ((desktop.bottom - desktop.top) - (own.bottom - own.top)) / 2;
    SetWindowPos(banner, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
}

LResult BannerProc(WindowHandle banner, unsigned message, WParam wparam, LParam) {
    switch (message) {
    case WM_INITDIALOG:
        CentreBanner(banner);
        return 1;
    case WM_COMMAND:
        // Only OK ends the banner; Esc and the close request (IDCANCEL) are ignored.
        if (wparam == IDOK) {
            EndDialog(banner, 0);
        }
        return 1;
    default:
        return 0;
    }
}

int RunBanner() {
    return DialogBox(resources::kBannerDialog, nullptr, &BannerProc);
}

} // namespace info
