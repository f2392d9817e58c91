// The Program-a-Key dialog and the About box are not built yet: until they are, the
// "&Program" and "&About Quorvane..." commands do nothing and no dialog ever exists.
#include "shell/dialog_calls.h"

namespace shell {

void ProgramCommand(KeypadShell&) {}

platform::WindowHandle ProgramKeyDialog() {
    return nullptr;
}

void AboutCommand(KeypadShell&) {}

} // namespace shell
