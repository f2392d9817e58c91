// Key press to display on the real keypad window (offscreen): from the Qt key event
// entering the platform to the end of the loop step whose command sets the display's new
// text, for 10,000 keys typed while the display tape holds 100,000 items. Prints the
// median, the 99th percentile and the slowest key in microseconds.
// With --kept-tape N the calculator starts with Keep tape on and a kept tape of N items,
// and the keys are typed on the tape as start-up put it back.
#include "core/commands.h"
#include "core/keypad.h"
#include "platform/app/application.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "resources/program_resources.h"
#include "shell/keypad_shell.h"
#include "shell/keypad_startup.h"
#include "shell/message_loop.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Serves the queue; answers when the character message of the key has been handled.
void RunUntilCharacter(shell::KeypadShell& shell, Clock::time_point& handled) {
    platform::Message message;
    while (platform::PeekMessage(&message, 1)) {
        shell::ProcessMessage(shell, message);
        if (message.message == platform::WM_CHAR) {
            handled = Clock::now();
            return;
        }
    }
}

void Drain(shell::KeypadShell& shell) {
    platform::Message message;
    while (platform::PeekMessage(&message, 1)) {
        shell::ProcessMessage(shell, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvane-key-bench";
    std::filesystem::remove_all(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    long kept = argc > 2 && std::strcmp(argv[1], "--kept-tape") == 0 ? std::atol(argv[2]) : 0;
    if (kept > 0) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "QUORVANE.INI") << "[Tape]\nKeep tape=Yes\n";
        std::ofstream tape(folder / "QUORVANE.TAP");
        for (long i = 0; i < kept; ++i) {
            std::string number = std::to_string(i * 7919 % 100000) + ".";
            tape << std::string(13 - number.size(), ' ') << number << '\n';
        }
    }
    platform::UseResources(resources::kCalculatorResources);
    platform::StartApplication(argc, argv);
    shell::KeypadShell& shell = shell::TheShell();
    shell::StartKeypad(shell, platform::SW_SHOWNORMAL, (folder / "QUORVANE.INI").string());
    Drain(shell);

    // Each "=" keeps a copy of its result: the tape grows to 100,000 items.
    core::ExecuteKeypadCommand(shell.calculator, '7', 0);
    while (kept == 0 && platform::SendDlgItemMessage(shell.window, core::kCmdDisplayTape,
                                                     platform::CB_GETCOUNT, 0, 0) < 100000) {
        core::ExecuteKeypadCommand(shell.calculator, core::kCmdEquals, 0);
    }

    QWidget* frame = platform::WidgetOf(shell.window);
    const Qt::Key keys[] = {Qt::Key_5, Qt::Key_Plus, Qt::Key_3, Qt::Key_Equal};
    std::vector<double> micros;
    micros.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        int k = i % 4;
        Clock::time_point start = Clock::now();
        Clock::time_point handled = start;
        QTest::keyPress(frame, keys[k], Qt::NoModifier);
        RunUntilCharacter(shell, handled);
        micros.push_back(std::chrono::duration<double, std::micro>(handled - start).count());
        QTest::keyRelease(frame, keys[k], Qt::NoModifier);
        Drain(shell);
    }
    std::sort(micros.begin(), micros.end());
    long items = static_cast<long>(platform::SendDlgItemMessage(shell.window, core::kCmdDisplayTape,
                                                                platform::CB_GETCOUNT, 0, 0));
    std::printf("keys=%zu tape_items=%ld median_us=%.1f p99_us=%.1f max_us=%.1f\n", micros.size(),
                items, micros[micros.size() / 2], micros[micros.size() * 99 / 100], micros.back());
    platform::StopApplication();
    std::filesystem::remove_all(folder);
    return 0;
}
