// The start of a program on the desktop: the Qt application, the catching of key events
// before any widget sees them, and the numbers kept locale-independent.
#pragma once

namespace platform {

// Makes the application once (later calls do nothing); 1 on success. Keeps LC_NUMERIC
// at "C" so numbers are written and read with a point whatever the desktop's language.
// The platform takes its own options from the command line (Qt's, and "-iconic").
int StartApplication(int& argc, char** argv);

// The desktop's request for the first showing of the main window: SW_SHOWMINNOACTIVE
// when started with "-iconic", SW_SHOWNORMAL otherwise.
int StartupShowCommand();

// Destroys every window that is left and the application.
void StopApplication();

} // namespace platform
