#include "shell/tape_commands.h"

#include "core/commands.h"
#include "platform/desktop/msgbox.h"
#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/save_text_as.h"
#include "shell/tape_text.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

using namespace platform;

namespace {

// The tape's items below the display, newest first, as the list holds them; at most limit.
std::vector<std::string> TapeBelowDisplay(KeypadShell& shell, std::size_t limit) {
    LResult count = SendDlgItemMessage(shell.window, core::kCmdDisplayTape, CB_GETCOUNT, 0, 0);
    std::vector<std::string> items;
    for (int index = 1; index < count && items.size() < limit; ++index) {
        items.push_back(shell.host.TapeItemText(index));
    }
    return items;
}

std::string KeptTapeFile(const KeypadShell& shell) {
    return KeptTapePath(shell.settings_path);
}

// Whether the file at the kept tape's place may be replaced or removed: it is missing or a
// tape. A file of some other kind (a user's own notes, a file a link leads to) or one too
// large to read is left alone, with the reason in *reason; a place that cannot be read is
// the save's to refuse, with a reason of its own.
bool MayReplaceKeptTape(const std::string& path, std::string* reason) {
    std::string bytes;
    std::string why;
    if (ReadRegularFile(path, bytes, &why)) {
        why = "Not a kept tape";
        if (ReadsAsKeptTape(bytes)) {
            return true;
        }
    } else if (errno != EFBIG) {
        return true;
    }
    if (reason != nullptr) {
        *reason = why;
    }
    return false;
}

} // namespace

void CopyTapeCommand(KeypadShell& shell) {
    std::vector<std::string> items = TapeBelowDisplay(shell, SIZE_MAX);
    if (items.empty() || !shell.host.ClipboardSetText(SavedTapeText(items, TapeFormat::Text))) {
        shell.host.Beep();
    }
}

void SaveTapeAsCommand(KeypadShell& shell) {
    SaveAsRequest request{shell.window, "Save tape as",
                          "Text files (*.txt);;CSV files (*.csv);;All files (*)", "tape.txt",
                          "tape"};
    std::string path;
    if (ChooseSavePath(shell, request, path)) {
        SaveTextOrSay(request, path,
                      SavedTapeText(TapeBelowDisplay(shell, SIZE_MAX), TapeFormatOfName(path)));
    }
}

void KeepTapeCommand(KeypadShell& shell) {
    bool on = !shell.settings.keep_tape;
    shell.settings.keep_tape = on;
    if (!on && !shell.kept_tape_too_large && MayReplaceKeptTape(KeptTapeFile(shell), nullptr)) {
        RemoveRegularFile(KeptTapeFile(shell));
    }
}

void RestoreKeptTape(KeypadShell& shell) {
    if (!shell.settings.keep_tape) {
        return;
    }
    std::string bytes;
    if (!ReadRegularFile(KeptTapeFile(shell), bytes)) {
        shell.kept_tape_too_large = errno == EFBIG;
        return;
    }
    // In one change of the list, each item copied once from the file's bytes into it: item
    // by item, or through copies of their own, 10,000 items would slow the start.
    std::size_t count = ReadKeptTapeText(bytes);
    TextList list{bytes, count};
    SendDlgItemMessage(shell.window, core::kCmdDisplayTape, CB_INSERTSTRINGS, 1,
                       reinterpret_cast<LParam>(&list));
}

void TellOfUnreadKeptTape(const KeypadShell& shell) {
    if (!shell.kept_tape_too_large) {
        return;
    }
    std::string text = "The kept tape " + KeptTapeFile(shell) +
                       " is larger than 1 MiB and was not read. This session's tape will not "
                       "be kept.";
    MessageBox(shell.window, text.c_str(), "Quorvane", MB_OK | MB_ICONINFORMATION);
}

bool SaveKeptTape(KeypadShell& shell, std::string* reason) {
    // A file too large to read at start-up was said then, and stays as it is.
    if (!shell.settings.keep_tape || shell.kept_tape_too_large) {
        return true;
    }
    std::string path = KeptTapeFile(shell);
    return MayReplaceKeptTape(path, reason) &&
           SaveTextFile(path, KeptTapeText(TapeBelowDisplay(shell, kKeptTapeLimit)), reason);
}

} // namespace shell
