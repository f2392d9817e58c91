// Saving a text the user names in Qt's file dialog, as the tape and the paper strip do.
#pragma once

#include "platform/base/window_types.h"

#include <string>
#include <string_view>

namespace shell {

struct KeypadShell;

struct SaveAsRequest {
    platform::WindowHandle owner = nullptr; // the dialog and the message stand over it
    const char* title = nullptr;            // the dialog's caption
    const char* filters = nullptr;          // as the file dialog takes them
    const char* name = nullptr;             // the file offered, in the folder chosen last
    const char* what = nullptr;             // "tape": "The tape could not be saved to ..."
};

// Asks for the file: true with its path, which the next dialog starts from.
bool ChooseSavePath(KeypadShell& shell, const SaveAsRequest& request, std::string& path);
// Writes the file whole; a message box says so when it cannot be written.
void SaveTextOrSay(const SaveAsRequest& request, const std::string& path, std::string_view text);

} // namespace shell
