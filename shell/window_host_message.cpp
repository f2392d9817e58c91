// The host's message boxes and beeps: the desktop's, with the core's text, caption and
// icon, and at most one box and one bell for a key press however many its program raises.
#include "shell/window_host.h"

#include "platform/desktop/msgbox.h"
#include "platform/window/beep.h"

#include <string>

namespace shell {

using namespace platform;

void WindowHost::BeginPress() {
    if (press_depth_++ == 0) {
        press_showed_box_ = false;
    }
    BeginBeepBurst();
}

void WindowHost::EndPress() {
    EndBeepBurst();
    if (press_depth_ > 0) {
        --press_depth_;
    }
}

void WindowHost::ShowMessageBox(const core::MessageBoxRequest& request) {
    if (press_depth_ > 0 && press_showed_box_) {
        return;
    }
    press_showed_box_ = press_depth_ > 0;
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
