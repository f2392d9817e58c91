// Inside platform/ only: the help viewer window, one for the program.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows the HTML file (its first page) in the viewer, made when there is none; false when
// the file cannot be read. A viewer not shown yet opens over the window near (null: the
// primary screen), whole on its screen. Esc closes the viewer.
bool ShowHelpFile(const QString& path, const QWidget* near);
// Shows the built-in page on using help.
void ShowHelpOnHelp(const QWidget* near);
void CloseHelpViewer();

} // namespace platform
