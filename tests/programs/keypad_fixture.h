// The real keypad window of the calculator, started once per suite program, with the
// Program-a-Key dialog opened from its Program button. Each test starts from cleared
// keys with their default labels, a cleared calculator, the compact layout and the
// dialog closed.
#pragma once

#include "dialog_input.h"

#include "platform/base/window_types.h"
#include "programs/program_key.h"
#include "shell/keypad_shell.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace programs_test {

// The settings file the keypad starts from: "|" separates its lines.
// 1 when the keypad window is up.
int StartKeypadForTests(const char* settings_text);

class KeypadTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    shell::KeypadShell& shell_ = shell::TheShell();
    platform::WindowHandle Keypad() const { return shell_.window; }
    platform::WindowHandle Button(int id) const;
    platform::WindowHandle Dialog() const;
    platform::WindowHandle DialogItem(int id) const;
    platform::WindowHandle KeyList() const;
    platform::WindowHandle NameField() const;
    platform::WindowHandle ProgramField() const;
    static std::string Text(platform::WindowHandle window);

    void OpenDialog();
    // Clicks the keypad buttons of the commands, in order.
    void ClickKeys(std::initializer_list<int> commands);
    // Gives a stored key a name and a program, and its button the label.
    void StoreKey(int number, const char* name, const char* program);
    const programs::ProgramKey& Stored(int number) const { return shell_.stored.keys[number - 1]; }
};

} // namespace programs_test
