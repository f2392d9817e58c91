#include "shell/tape_commands.h"

#include "core/commands.h"
#include "platform/desktop/file_dialog.h"
#include "platform/desktop/msgbox.h"
#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/tape_text.h"

#include <cstdint>
#include <string>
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

} // namespace

void CopyTapeCommand(KeypadShell& shell) {
    std::vector<std::string> items = TapeBelowDisplay(shell, SIZE_MAX);
    if (items.empty() || !shell.host.ClipboardSetText(SavedTapeText(items, TapeFormat::Text))) {
        shell.host.Beep();
    }
}

void SaveTapeAsCommand(KeypadShell& shell) {
    FileChoice choice;
    choice.owner = shell.window;
    choice.title = "Save tape as";
    choice.filters = "Text files (*.txt);;CSV files (*.csv);;All files (*)";
    choice.path = shell.last_folder + "tape.txt";
    if (!ChooseFileToSave(choice)) {
        return;
    }
    shell.last_folder = choice.path.substr(0, choice.path.find_last_of('/') + 1);
    std::string text =
        SavedTapeText(TapeBelowDisplay(shell, SIZE_MAX), TapeFormatOfName(choice.path));
    if (!SaveTextFile(choice.path, text)) {
        std::string message = "The tape could not be saved to " + choice.path + ".";
        MessageBox(shell.window, message.c_str(), "Quorvane", MB_OK | MB_ICONSTOP);
    }
}

void KeepTapeCommand(KeypadShell& shell) {
    bool on = !shell.settings.keep_tape;
    shell.settings.keep_tape = on;
    if (!on) {
        RemoveRegularFile(KeptTapeFile(shell));
    }
}

void RestoreKeptTape(KeypadShell& shell) {
    if (!shell.settings.keep_tape) {
        return;
    }
    std::string bytes;
    if (!ReadRegularFile(KeptTapeFile(shell), bytes)) {
        return;
    }
    // In one change of the list: item by item, 10,000 items would slow the start.
    std::vector<std::string> items = ReadKeptTapeText(bytes);
    TextList list{items.data(), items.size()};
    SendDlgItemMessage(shell.window, core::kCmdDisplayTape, CB_INSERTSTRINGS, 1,
                       reinterpret_cast<LParam>(&list));
}

bool SaveKeptTape(KeypadShell& shell, std::string* reason) {
    if (!shell.settings.keep_tape) {
        return true;
    }
    return SaveTextFile(KeptTapeFile(shell), KeptTapeText(TapeBelowDisplay(shell, kKeptTapeLimit)),
                        reason);
}

} // namespace shell
