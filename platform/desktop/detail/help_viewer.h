// Inside platform/ only: the help viewer window, one for the program.
#pragma once

#include <QString>

namespace platform {

// Shows the HTML file (its first page) in the viewer, made when there is none; false when
// the file cannot be read.
bool ShowHelpFile(const QString& path);
// Shows the built-in page on using help.
void ShowHelpOnHelp();
void CloseHelpViewer();

} // namespace platform
