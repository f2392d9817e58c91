/*
 * Runs the file dialog for a request and, as a separate call, writes the text to the path chosen.
 * A false answer from the dialog leaves both path and the remembered folder as they were.
 */
#include "shell/save_text_as.h"

#include "platform/desktop/file_dialog.h"
#include "platform/desktop/msgbox.h"
#include "platform/system/profile.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

bool ChooseSavePath(KeypadShell& shell, const SaveAsRequest& request, std::string& path) {
    FileChoice choice;
    choice.owner = request.owner;
    choice.title = request.title;
    choice.filters = request.filters;
    choice.path = shell.last_folder + request.name;
    if (!ChooseFileToSave(choice)) {
        return false;
    }
    // The cut keeps the slash, so a name can be appended directly: "/tmp/a.txt" leaves "/tmp/".
    // With no slash, npos + 1 wraps to 0 and the folder becomes empty.
    shell.last_folder = choice.path.substr(0, choice.path.find_last_of('/') + 1);
    path = choice.path;
    return true;
}

void SaveTextOrSay(const SaveAsRequest& request, const std::string& path, std::string_view text) {
    if (!SaveTextFile(path, text)) {
        std::string message =
            std::string("The ") + request.what + " could not be saved to " + path + ".";
        MessageBox(request.owner, message.c_str(), "Quorvane", MB_OK | MB_ICONSTOP);
    }
}

} // namespace shell
