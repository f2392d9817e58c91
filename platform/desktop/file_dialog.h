// The file dialog: the user picks a file to save to or to open, in Qt's own dialog (its
// widget dialog, never the desktop's portal, so it runs alike on every desktop and in a
// bare X server).
#pragma once

#include "platform/base/window_types.h"

#include <string>

namespace platform {

struct FileChoice {
    WindowHandle owner = nullptr;  // blocked while the dialog is up
    const char* title = nullptr;   // the dialog's caption, UTF-8
    const char* filters = nullptr; // "Text files (*.txt);;All files (*)"; null: all files
    std::string path; // in: the file to offer (a bare name: in the home folder); out: the choice
};

// True with the chosen file's path when the user chose one; false for Cancel, path unchanged.
// Saving asks before a file that exists is replaced; opening takes existing files only.
bool ChooseFileToSave(FileChoice& choice);
bool ChooseFileToOpen(FileChoice& choice);

} // namespace platform
