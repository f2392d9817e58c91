// Printing lines of text through the desktop's printing: Qt's own print dialog (its widget
// dialog, so it runs alike on every desktop and in a bare X server), with the printers the
// print system offers and printing to a PDF file. Each page has a header with the
// document's name, the date and time and the page number; the lines keep their columns in
// a fixed-pitch font.
#pragma once

#include "platform/base/window_types.h"

#include <string>
#include <vector>

namespace platform {

struct PrintRequest {
    WindowHandle owner = nullptr;          // blocked while the dialog is up
    const char* caption = nullptr;         // the dialog's, UTF-8
    const char* title = nullptr;           // the document's name, in the page headers, UTF-8
    const std::vector<std::string>* lines; // UTF-8, printed as they are
};

enum class PrintResult { Printed, Cancelled, Failed };

// Shows the print dialog and prints when the user asks for it.
PrintResult PrintLines(const PrintRequest& request);

} // namespace platform
