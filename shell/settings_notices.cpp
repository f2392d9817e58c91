/*
 * Keeps what was found out about the settings file and words the messages about it.
 * CheckSettingsFile stores its finding in the shell, and SettingsFileKept and
 * TellOfKeptSettingsFile go by that and by settings_too_large without looking at the file again.
 * The check therefore has to run before either of them.
 */
#include "shell/settings_notices.h"

#include "platform/desktop/msgbox.h"
#include "platform/system/file_save.h"
#include "shell/keypad_shell.h"

#include <cstdio>

namespace shell {

namespace {

constexpr const char* kCaption = "Quorvane";
constexpr const char* kUnreadableFormat =
    "The settings file %s cannot be read. This session's settings will not be saved.";
constexpr const char* kReadOnlyFormat =
    "The settings file %s is read-only. This session's settings will not be saved.";
constexpr const char* kTooLargeFormat = "The settings file %s is larger than 1 MiB and was not "
                                        "read. This session's settings will not be saved.";
constexpr const char* kSaveFailedFormat = "The settings could not be saved to %s: %s.";
constexpr const char* kTapeSaveFailedFormat = "The tape could not be saved to %s: %s.";

// Measures with a first snprintf that has no buffer, then writes with a second. A format may hold
// at most two conversions, both %s; when it has one, as the kept-file texts do, the second
// argument is ignored.
std::string Formatted(const char* format, const std::string& first, const std::string& second) {
    int length = std::snprintf(nullptr, 0, format, first.c_str(), second.c_str());
    // A negative length is snprintf's sign of an error and gives an empty text.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    // The extra 1 is for the terminator, which lands on the string's own closing null: a text of
    // 40 characters needs 41, and with 40 its last character would be lost.
    std::snprintf(text.data(), text.size() + 1, format, first.c_str(), second.c_str());
    return text;
}

} // namespace

void CheckSettingsFile(KeypadShell& shell) {
    shell.settings_found = platform::FindFile(shell.settings_path);
}

bool SettingsFileKept(const KeypadShell& shell) {
    return shell.settings_too_large || shell.settings_found == platform::FileFound::Unreadable ||
           shell.settings_found == platform::FileFound::ReadOnly;
}

void TellOfKeptSettingsFile(const KeypadShell& shell) {
    if (!SettingsFileKept(shell)) {
        return;
    }
    // Too large wins whatever settings_found says. The last arm needs no test, since the check
    // above leaves only ReadOnly for it.
    const char* format = shell.settings_too_large ? kTooLargeFormat
                         : shell.settings_found == platform::FileFound::Unreadable
                             ? kUnreadableFormat
                             : kReadOnlyFormat;
    std::string text = Formatted(format, shell.settings_path, "");
    platform::MessageBox(shell.window, text.c_str(), kCaption,
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}

void TellOfFailedSave(SavedFile file, const std::string& path, const std::string& reason,
                      EndOfRun end) {
    bool tape = file == SavedFile::KeptTape;
    // Without a home folder there is no path: the file's own name says which file.
    std::string named = !path.empty() ? path : tape ? "QUORVANE.TAP" : "QUORVANE.INI";
    std::string text = Formatted(tape ? kTapeSaveFailedFormat : kSaveFailedFormat, named, reason);
    if (end == EndOfRun::Session) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    // No owner is given: when the user ends the run, the save comes from WM_DESTROY, with the
    // calculator's window already going.
    platform::MessageBox(nullptr, text.c_str(), kCaption, platform::MB_OK | platform::MB_ICONSTOP);
}

} // namespace shell
