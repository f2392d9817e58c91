// The start of a program on the desktop: the Qt application, the catching of key events
// before any widget sees them, and the numbers kept locale-independent.
#pragma once

namespace platform {

// Makes the application once (later calls do nothing); true on success. False, with one
// line on standard error that says what is missing, when no desktop is named (neither
// DISPLAY nor WAYLAND_DISPLAY); when Qt then finds no window system it can start (an X
// server that does not answer), the program ends there with exit code 1. Keeps LC_NUMERIC
// at "C" so numbers are written and read with a point whatever the desktop's language.
// The platform takes its own options from the command line (Qt's, and "-iconic").
bool StartApplication(int& argc, char** argv);

// The window system Qt is asked for: "xcb" on a Wayland session that also has XWayland
// (DISPLAY set), since window placement, the icon's position and staying on top need X11;
// nullptr (Qt's own choice) otherwise, and whenever the user set QT_QPA_PLATFORM. The
// arguments are those environment variables, nullptr or empty when unset.
const char* ChosenWindowSystem(const char* qt_qpa_platform, const char* wayland_display,
                               const char* display);

// The desktop's request for the first showing of the main window: SW_SHOWMINNOACTIVE
// when started with "-iconic", SW_SHOWNORMAL otherwise.
int StartupShowCommand();

// Destroys every window that is left and the application.
void StopApplication();

} // namespace platform
