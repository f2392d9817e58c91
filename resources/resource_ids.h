// Numbers of the resources, and of the controls they hold that are no commands: a command's
// button or menu item has the command's number, which core/commands.h holds.
#pragma once

#include "platform/window/messages.h"

#include <cstdint>

namespace resources {

// The calculator.
inline constexpr std::uint16_t kKeypadDialog = 501;
inline constexpr std::uint16_t kProgramIcon = 502;
inline constexpr std::uint16_t kKeypadMenu = 507;
inline constexpr std::uint16_t kKeyTableExtraKeys = 509; // with F5 to F11
inline constexpr std::uint16_t kKeyTableCompact = 510;
inline constexpr std::uint16_t kProgramKeyDialog = 5039;
inline constexpr std::uint16_t kProgramKeyMenu = 111;
inline constexpr std::uint16_t kAboutDialog = 512;
inline constexpr std::uint16_t kBannerDialog = 112;
inline constexpr std::uint16_t kStripDialog = 520; // the paper strip's window
inline constexpr const char* kKeypadClass = "Quorvane";

// The installer.
inline constexpr std::uint16_t kInstallDialog = 101;
inline constexpr std::uint16_t kInstallIcon = 102;
inline constexpr const char* kInstallClass = "Install";

// The standard buttons of the boxes, with the platform's numbers (a dialog's Esc and close
// request send IDCANCEL).
inline constexpr std::uint16_t kOkButton = platform::IDOK;
inline constexpr std::uint16_t kCancelButton = platform::IDCANCEL;

// Program-a-Key dialog 5039.
inline constexpr std::uint16_t kEndProgramming = kOkButton; // the dialog's OK and Cancel
inline constexpr std::uint16_t kCancelProgramming = kCancelButton;
inline constexpr std::uint16_t kKeyList = 5041;
inline constexpr std::uint16_t kNameGroup = 5011;
inline constexpr std::uint16_t kProgramField = 5016;
inline constexpr std::uint16_t kFunctionGroup = 5040;
inline constexpr std::uint16_t kNameField = platform::COMBO_EDIT_ID; // the key list's edit field

// The paper strip's window 520: its lines (its buttons are the strip's commands).
inline constexpr std::uint16_t kStripLines = 5050;

// About box 512 and banner 112.
inline constexpr std::uint16_t kAboutIconFrame = 1008;
inline constexpr std::uint16_t kAboutMemory = 101;
inline constexpr std::uint16_t kAboutCoprocessor = 106;
inline constexpr std::uint16_t kAboutDisk = 107;
inline constexpr std::uint16_t kBannerIcon = 1042;
inline constexpr std::uint16_t kBannerNotice = 1043;

// Installer window 101.
inline constexpr std::uint16_t kInstallDriveBox = 1000;
inline constexpr std::uint16_t kInstallDirectory = 1001;
inline constexpr std::uint16_t kInstallDirectoryLabel = 1002;
inline constexpr std::uint16_t kInstallIconControl = 1003;

} // namespace resources
