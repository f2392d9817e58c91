#include "shell/single_instance.h"

#include "platform/desktop/instance.h"
#include "platform/desktop/instance_remote.h"
#include "platform/desktop/msgbox.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"

namespace shell {

using namespace platform;

bool SwitchToRunningCopy() {
    if (!PreviousInstance(resources::kKeypadClass)) {
        return false;
    }
    MessageBox(nullptr, "A copy of Quorvane already running, switching to it", "Quorvane",
               MB_ICONINFORMATION | MB_OK);
    // The running copy's window comes to the front and stays topmost, whatever its
    // always-on-top option says.
    if (RemoteWindowHandle running = FindRemoteWindow(resources::kKeypadClass, nullptr)) {
        SetWindowPos(running, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
        if (IsIconic(running)) {
            ShowWindow(running, SW_RESTORE);
        }
    }
    return true;
}

} // namespace shell
