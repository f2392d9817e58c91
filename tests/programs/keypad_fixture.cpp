/*
 * Starts the calculator's keypad from a settings file written for the run, and gives each test the
 * same starting state. The tests, Pump and the window all work on the one shell object from
 * TheShell, which outlives a single test, so SetUp has to undo what an earlier test left there.
 * StartKeypadForTests must have succeeded before a KeypadTest runs, because SetUp sends messages
 * to the keypad window.
 */
#include "keypad_fixture.h"
#include "core/commands.h"

#include "platform/app/application.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "programs/program_dialog.h"
#include "resources/resource_ids.h"
#include "shell/keypad_startup.h"
#include "shell/message_loop.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace programs_test {

using namespace platform;

void Pump() {
    Message message;
    while (PeekMessage(&message, 1)) {
        // The quit message is posted again for an outer loop to find. Returning at once matters,
        // as the next pass would fetch the same message again.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wparam));
            return;
        }
        shell::ProcessMessage(shell::TheShell(), message);
    }
}

int StartKeypadForTests(const char* settings_text) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char folder[] = "/tmp/quorvane-dialog-XXXXXX";
    if (!mkdtemp(folder))
        return 0;
    std::string path = std::string(folder) + "/QUORVANE.INI";
    // Null, as getenv gives for an unset variable, becomes an empty settings file.
    std::string text = settings_text ? settings_text : "";
    for (char& c : text)
        if (c == '|')
            c = '\n';
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before StartKeypad reads it.
    std::ofstream(path) << text;
    if (!shell::StartKeypad(shell::TheShell(), SW_SHOWNORMAL, path))
        return 0;
    Pump();
    return 1;
}

WindowHandle KeypadTest::Button(int id) const {
    return GetDlgItem(Keypad(), id);
}
WindowHandle KeypadTest::Dialog() const {
    return programs::ProgramDialogWindow();
}
WindowHandle KeypadTest::DialogItem(int id) const {
    return GetDlgItem(Dialog(), id);
}
WindowHandle KeypadTest::KeyList() const {
    return DialogItem(resources::kKeyList);
}
WindowHandle KeypadTest::NameField() const {
    return GetDlgItem(KeyList(), resources::kNameField);
}
WindowHandle KeypadTest::ProgramField() const {
    return DialogItem(resources::kProgramField);
}

std::string KeypadTest::Text(WindowHandle window) {
    char text[256] = {};
    SendMessage(window, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
    return text;
}

void KeypadTest::SetUp() {
    if (Dialog())
        SendMessage(Dialog(), WM_COMMAND, IDCANCEL, 0);
    // Sent only while the setting is on, so a keypad that is already compact is left alone.
    if (shell_.settings.extra_keys)
        SendMessage(Keypad(), WM_COMMAND, core::kCmdExtraKeys, 0);
    for (int number = 1; number <= programs::kKeyCount; ++number)
        StoreKey(number, "", "");
    SendMessage(Keypad(), WM_COMMAND, 5022, 0); // C: a cleared calculator
    // Only the position counts: the two flags make the call ignore the zero size and HWND_TOP.
    SetWindowPos(Keypad(), HWND_TOP, 40, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
}

void KeypadTest::TearDown() {
    if (Dialog())
        SendMessage(Dialog(), WM_COMMAND, IDCANCEL, 0);
    Pump();
}

void KeypadTest::OpenDialog() {
    Click(Button(core::kCmdProgram));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(Dialog(), nullptr);
}

void KeypadTest::ClickKeys(std::initializer_list<int> commands) {
    for (int command : commands)
        Click(Button(command));
}

// Numbers run from 1 to kKeyCount: key 3 is keys[2] and button kCmdFunctionKey1 + 2. The key is
// changed directly, not through the dialog, so the button's label is set here as well.
void KeypadTest::StoreKey(int number, const char* name, const char* program) {
    programs::ProgramKey& key = shell_.stored.keys[number - 1];
    programs::SetKeyName(key, name);
    programs::SetKeyProgram(key, program);
    char label[programs::kNameBytes + 1];
    programs::KeyLabel(key, number, label);
    SetDlgItemText(Keypad(), core::kCmdFunctionKey1 + number - 1, label);
}

} // namespace programs_test
