// The host's message boxes: the desktop's, with the core's text, caption and icon.
#include "shell/window_host.h"

#include "platform/msgbox.h"

#include <string>

namespace shell {

using namespace platform;

void WindowHost::ShowMessageBox(const core::MessageBoxRequest& request) {
    unsigned flags = MB_OK;
    if (request.icon == core::MessageIcon::Stop) {
        flags |= MB_ICONSTOP;
    } else if (request.icon == core::MessageIcon::Information) {
        flags |= MB_ICONINFORMATION;
    }
    if (request.task_modal) {
        flags |= MB_TASKMODAL;
    }
    std::string text(request.text);
    MessageBox(request.owned ? window : nullptr, text.c_str(), request.caption, flags);
}

} // namespace shell
