// Inside platform/ only: the catcher of the desktop's key events. Installed on the
// application, it sees every key event before any widget: those for our windows become
// WM_KEYDOWN and WM_KEYUP in the message queue (auto-repeat as more key-downs, without
// key-ups) and never reach a widget or a Qt shortcut; those for other windows (the
// desktop's dialogs, open menus and lists) pass.
#pragma once

namespace platform {

void InstallKeyCapture();

} // namespace platform
