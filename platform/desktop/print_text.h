// Printing lines of text through the desktop's printing: Qt's own print dialog (its widget
// dialog, so it runs alike on every desktop and in a bare X server), with the printers the
// print system offers and printing to a PDF file. Each page has a header with the
// document's name, the date and time and the page number; the lines keep their columns in
// a fixed-pitch font.
//
// The printing is a module of the program's own, loaded on the first print from a fixed
// place found from the program's own file (never from the current folder, a variable of
// the environment or the loader's search path), so that Qt's print support costs nothing
// until the user prints.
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

// Unavailable: the print module could not be loaded, and nothing was shown.
enum class PrintResult { Printed, Cancelled, Failed, Unavailable };

// The print module's file for a program in program_dir: in the private library folder of
// the installed layout, which the build tree keeps beside its programs' folders.
std::string PrintModulePath(const std::string& program_dir);

// The module a program in program_dir loads: the one beside it (PrintModulePath) when
// there is a file there, else the packaged one when there is one there (a copy of the
// program made elsewhere, which the installer makes of the program alone, prints through
// the package's module); else the one beside it, which then fails to load.
std::string PrintModuleFile(const std::string& program_dir, const std::string& packaged);
// The packaged module's file (a folder of the system's, written by its administrator).
std::string PackagedPrintModule();

// Shows the print dialog and prints when the user asks for it. When the module cannot be
// loaded, problem says which file and why (the loader's own words).
PrintResult PrintLines(const PrintRequest& request, std::string& problem);

// PrintLines with the module looked for as for a program in program_dir, where PrintLines
// takes the folder of the program's own file: tests point it at folders of their own.
PrintResult PrintLinesFor(const std::string& program_dir, const PrintRequest& request,
                          std::string& problem);

} // namespace platform
