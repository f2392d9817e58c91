// The real keypad window, started as the calculator starts it (without the banner and the
// single-instance test) from a settings file in a temporary folder, driven by real Qt key
// events and served by the calculator's own message loop step.
#pragma once

#include "core/eval_stack.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "shell/apply_configuration.h"
#include "shell/keypad_shell.h"
#include "shell/keypad_startup.h"
#include "shell/message_loop.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace shell_test {

using namespace platform;

class KeypadWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvane-window-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "quorvane");
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        shell::TheShell() = shell::KeypadShell{};
        core::Clear(core::TheEvalStack());
    }
    void TearDown() override {
        if (IsWindow(shell::TheShell().window)) {
            DestroyWindow(shell::TheShell().window);
        }
        Drain();
        std::filesystem::remove_all(folder_);
    }

    std::string SettingsPath() const { return (folder_ / "quorvane" / "QUORVANE.INI").string(); }
    void WriteSettings(const std::string& text) const { std::ofstream(SettingsPath()) << text; }
    std::string ReadSettings() const {
        std::ifstream in(SettingsPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    shell::KeypadShell& Start(int show_command = SW_SHOWNORMAL) {
        shell::KeypadShell& shell = shell::TheShell();
        EXPECT_TRUE(shell::StartKeypad(shell, show_command, SettingsPath()));
        Run();
        return shell;
    }

    // The calculator's message loop until nothing is left; a quit request ends it.
    void Run() {
        QApplication::processEvents();
        Message message;
        while (PeekMessage(&message, 1)) {
            if (message.message == WM_QUIT) {
                quit_seen_ = true;
                continue;
            }
            shell::ProcessMessage(shell::TheShell(), message);
        }
    }
    void Drain() {
        Message message;
        while (PeekMessage(&message, 1)) {
        }
    }

    QWidget* Frame() const { return WidgetOf(shell::TheShell().window); }
    WindowHandle Control(int id) const { return GetDlgItem(shell::TheShell().window, id); }
    int Pushed(int id) const {
        return static_cast<int>(SendMessage(Control(id), BM_GETSTATE, 0, 0));
    }
    std::string Display(int index = 0) const { return shell::TheShell().host.TapeItemText(index); }
    // The window's width with the frame the desktop draws around it. Start-up sizes the
    // window before it is first shown, when the platform may not know that frame yet (the
    // offscreen desktop draws one of 2 pixels once a window is shown): laying it out again
    // once shown makes the width exact.
    int ShownWindowWidth() const {
        shell::ApplyConfiguration(shell::TheShell());
        return WindowWidth();
    }
    int WindowWidth() const {
        Rect r;
        GetWindowRect(shell::TheShell().window, &r);
        return r.right - r.left;
    }

    // Key events as the desktop delivers them, to the widget that has the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               QWidget* to = nullptr) {
        QTest::keyPress(to ? to : Frame(), key, modifiers);
        Run();
    }
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 QWidget* to = nullptr) {
        QTest::keyRelease(to ? to : Frame(), key, modifiers);
        Run();
    }
    void Type(const char* keys, QWidget* to = nullptr) {
        QTest::keyClicks(to ? to : Frame(), QString::fromLatin1(keys));
        Run();
    }

    std::filesystem::path folder_;
    bool quit_seen_ = false;
};

} // namespace shell_test
