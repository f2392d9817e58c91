/*
 * Writes the function keys' names and programs to a chosen file and reads them back. An import
 * goes through choosing, reading, parsing, comparing and asking, and each of these can end it
 * early; the new set reaches shell.stored only in ApplyProgramSet, after the user's Yes. The
 * buttons are relabelled last, from the stored keys.
 */
#include "shell/program_set_commands.h"

#include "core/commands.h"
#include "platform/desktop/file_dialog.h"
#include "platform/desktop/msgbox.h"
#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "programs/program_set.h"
#include "shell/dialog_calls.h"
#include "shell/keypad_shell.h"

#include <string>

namespace shell {

using namespace platform;

namespace {

constexpr const char* kFilters = "Program sets (*.ini);;All files (*)";
constexpr const char* kImportTitle = "Import programs";
// The boxes' caption: not the file dialog's title, which stands for the dialog alone.
constexpr const char* kBoxCaption = "Quorvane";

// Asks for a file, starting in the folder last used; true with its path.
bool ChooseProgramSetFile(KeypadShell& shell, const char* title, bool saving, std::string& path) {
    FileChoice choice;
    choice.owner = shell.window;
    choice.title = title;
    choice.filters = kFilters;
    // Before any file has been chosen last_folder may be empty, and a save then proposes the bare
    // file name. When opening, the path is the folder alone.
    choice.path = shell.last_folder + (saving ? "programs.ini" : "");
    if (!(saving ? ChooseFileToSave(choice) : ChooseFileToOpen(choice))) {
        return false;
    }
    path = choice.path;
    // Keeps the slash: in "/sets/vat.ini" the last one is at index 5, so six characters remain,
    // "/sets/". With no slash, npos + 1 wraps to 0 and the folder becomes empty.
    shell.last_folder = path.substr(0, path.find_last_of('/') + 1);
    return true;
}

void Tell(KeypadShell& shell, const std::string& text, unsigned icon) {
    MessageBox(shell.window, text.c_str(), kBoxCaption, MB_OK | icon);
}

// One line a key: its number, its name now, and the name the set gives it:
// Fn1 "Double", to be "add VAT".
std::string KeysListed(const programs::StoredKeys& keys, const programs::ProgramSet& set,
                       const bool changed[]) {
    std::string list;
    for (int index = 0; index < programs::kKeyCount; ++index) {
        if (!changed[index]) {
            continue;
        }
        const char* now = keys.keys[index].name;
        const char* given = set.keys[index].name;
        list += "Fn" + std::to_string(index + 1);
        if (now[0] != '\0') {
            list += std::string(" \"") + now + "\"";
        }
        // The new name is added only when the set gives one that is not empty and differs from the
        // present one. A key whose program alone changes is thus listed with its present name, and
        // a nameless key shows just the new one. Going through std::string compares the
        // characters; two bare pointers would compare addresses.
        if (set.name_given[index] && given[0] != '\0' && std::string(now) != given) {
            list += std::string(now[0] != '\0' ? ", to be \"" : " \"") + given + "\"";
        }
        list += '\n';
    }
    return list;
}

void LabelFunctionKeys(KeypadShell& shell) {
    // Every button is written, named or not, so that none keeps a text from before the import.
    // KeyLabel counts keys from 1, the array from 0.
    for (int index = 0; index < programs::kKeyCount; ++index) {
        char label[programs::kNameBytes + 1];
        programs::KeyLabel(shell.stored.keys[index], index + 1, label);
        SetDlgItemText(shell.window, core::kCmdFunctionKey1 + index, label);
    }
}

} // namespace

void ExportProgramsCommand(KeypadShell& shell) {
    std::string path;
    if (!ChooseProgramSetFile(shell, "Export programs", true, path)) {
        return;
    }
    // Only a failure is reported; a successful export ends silently.
    if (!SaveTextFile(path, programs::ProgramSetText(shell.stored))) {
        std::string message = "The programs could not be saved to " + path + ".";
        MessageBox(shell.window, message.c_str(), kBoxCaption, MB_OK | MB_ICONSTOP);
    }
}

void ImportProgramsCommand(KeypadShell& shell) {
    // While the Program-a-Key dialog is open, the import is refused with a beep, so the keys are
    // not replaced underneath it.
    if (ProgramKeyDialog() != nullptr) {
        shell.host.Beep();
        return;
    }
    std::string path;
    if (!ChooseProgramSetFile(shell, kImportTitle, false, path)) {
        return;
    }
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(path, bytes, &reason)) {
        Tell(shell, path + " could not be read: " + reason + ".", MB_ICONSTOP);
        return;
    }
    programs::ProgramSet set;
    programs::ProgramSetFault fault;
    // Parsing fills a local set, so a file with a fault halfway through leaves the stored keys as
    // they were.
    if (!programs::ReadProgramSet(bytes, set, fault)) {
        Tell(shell,
             "The program set was not imported; no key was changed.\n\n" +
                 programs::DescribeFault(fault) + ".",
             MB_ICONSTOP);
        return;
    }
    bool changed[programs::kKeyCount];
    // The call also marks in changed which keys differ, and KeysListed uses these marks for the
    // question below.
    if (programs::KeysChangedBySet(set, shell.stored, changed) == 0) {
        Tell(shell, "The program set changes no function key.", MB_ICONINFORMATION);
        return;
    }
    std::string question = "The program set replaces the names and programs of:\n\n" +
                           KeysListed(shell.stored, set, changed) + "\nReplace them?";
    // Any answer other than Yes, a closed box included, keeps the present keys.
    if (MessageBox(shell.window, question.c_str(), kBoxCaption, MB_YESNO | MB_ICONQUESTION) !=
        static_cast<int>(IDYES)) {
        return;
    }
    programs::ApplyProgramSet(set, shell.stored);
    LabelFunctionKeys(shell);
}

} // namespace shell
