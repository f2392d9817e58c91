// Numbers of the resources, and of the controls and menu commands they hold that the
// programs address.
#pragma once

#include "core/commands.h"
#include "platform/window/messages.h"

#include <cstdint>

// The display tape's notifications reach the core as its combo box sends them.
static_assert(core::kNotifySelectionChange == platform::CBN_SELCHANGE);
static_assert(core::kNotifyKillFocus == platform::CBN_KILLFOCUS);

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
inline constexpr const char* kKeypadClass = "Quorvane";

// The installer.
inline constexpr std::uint16_t kInstallDialog = 101;
inline constexpr std::uint16_t kInstallIcon = 102;
inline constexpr const char* kInstallClass = "Install";

// The standard buttons of the boxes, with the platform's numbers (a dialog's Esc and close
// request send IDCANCEL).
inline constexpr std::uint16_t kOkButton = platform::IDOK;
inline constexpr std::uint16_t kCancelButton = platform::IDCANCEL;

// Keypad window controls beyond the keypad commands' own numbers.
inline constexpr std::uint16_t kDisplayTape = core::kCmdDisplayTape;
inline constexpr std::uint16_t kProgramButton = core::kCmdProgram;
inline constexpr std::uint16_t kFunctionKey1 = core::kCmdFunctionKey1;
inline constexpr std::uint16_t kFunctionKey11 = core::kCmdFunctionKey11;

// Menu 507.
inline constexpr std::uint16_t kMenuCopy = core::kCmdCopy;
inline constexpr std::uint16_t kMenuPaste = core::kMenuPaste;
inline constexpr std::uint16_t kMenuCurrency = core::kMenuCurrency;
inline constexpr std::uint16_t kMenuPrecision8 = core::kMenuPrecision8; // to 15 figures
inline constexpr std::uint16_t kMenuPrecision15 = core::kMenuPrecision15;
inline constexpr std::uint16_t kMenuFont = core::kCmdFont;
inline constexpr std::uint16_t kMenuAlwaysOnTop = core::kCmdAlwaysOnTop;
inline constexpr std::uint16_t kMenuUserPositionsIcon = core::kCmdUserPositionsIcon;
inline constexpr std::uint16_t kMenuExtraKeys = core::kCmdExtraKeys;
inline constexpr std::uint16_t kMenuHelpContents = core::kCmdHelpContents;
inline constexpr std::uint16_t kMenuUsingHelp = core::kCmdUsingHelp;
inline constexpr std::uint16_t kMenuAbout = core::kCmdAbout;
// The tape and the program sets, after the items above.
inline constexpr std::uint16_t kMenuKeepTape = core::kCmdKeepTape;
inline constexpr std::uint16_t kMenuSaveTapeAs = core::kCmdSaveTapeAs;
inline constexpr std::uint16_t kMenuCopyTape = core::kCmdCopyTape;
inline constexpr std::uint16_t kMenuExportPrograms = core::kCmdExportPrograms;
inline constexpr std::uint16_t kMenuImportPrograms = core::kCmdImportPrograms;

// Commands only the key tables send (no handler) and menu 111's.
inline constexpr std::uint16_t kCommandEscape = core::kCmdEscape;
inline constexpr std::uint16_t kMenuDelete = core::kCmdDelete;
inline constexpr std::uint16_t kMenuCut = core::kCmdCut;

// Program-a-Key dialog 5039.
inline constexpr std::uint16_t kEndProgramming = kOkButton; // the dialog's OK and Cancel
inline constexpr std::uint16_t kCancelProgramming = kCancelButton;
inline constexpr std::uint16_t kKeyList = 5041;
inline constexpr std::uint16_t kNameGroup = 5011;
inline constexpr std::uint16_t kProgramField = 5016;
inline constexpr std::uint16_t kFunctionGroup = 5040;
inline constexpr std::uint16_t kNameField = platform::COMBO_EDIT_ID; // the key list's edit field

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
