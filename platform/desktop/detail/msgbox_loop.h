// Inside platform/ only: the modal loop of the services' Qt dialogs (message boxes, the
// font dialog). The dialog stands above its owner without becoming part of the owner's
// window, so its keys are its own and not the owner's messages; meanwhile the program's
// message queue is taken and dispatched as the platform's own modal dialogs do.
#pragma once

#include "platform/base/window_types.h"

class QDialog;

namespace platform {

// Shows the dialog, blocking the owner (task_modal: every window of the program) and
// serves the queue until it is finished. Answers the dialog's result, or -1 when WM_QUIT
// came first (the dialog is then rejected and WM_QUIT posted again).
int RunModalDialog(QDialog& dialog, WindowHandle owner, bool task_modal);

} // namespace platform
