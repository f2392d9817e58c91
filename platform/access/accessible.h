// Inside platform/ only: every window and control of ours as the accessibility layer
// (AT-SPI on Linux) shows it. Roles follow the kinds of window and control; names come
// from the words a template gives beside its controls (ControlAccess), else from the
// captions; keys from the key tables in force for the window.
#pragma once

namespace platform {

// Installs the interfaces of our widgets and the filter of Qt's own combo box events, and
// enters the answers to what the windows and controls tell (platform/window/accessibility.h);
// once, with the application.
void InstallAccessibility();

} // namespace platform
