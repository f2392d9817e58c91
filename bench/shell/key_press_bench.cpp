// Key press to display on the real keypad window: from the Qt key event entering the
// platform to the end of the loop step whose command sets the display's new text, for
// 10,000 keys typed while the display tape holds the items asked for. Prints the median,
// the 99th percentile and the slowest key in microseconds. Run with --help for the options
// (among them --strip: the paper strip's window open while the keys are typed).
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

// Opens or closes the paper strip's window from the menu, the focus back on the keypad,
// and lets the window settle (its list lays its rows out in batches between events) with
// the processor kept busy, as typing would keep it.
void ToggleStrip(shell::KeypadShell& shell) {
    platform::SendMessage(shell.window, platform::WM_COMMAND, core::kCmdPaperStrip, 0);
    Drain(shell);
    platform::SetFocus(shell.window);
    Clock::time_point settled = Clock::now() + std::chrono::milliseconds(100);
    while (Clock::now() < settled) {
        Drain(shell);
    }
}

// Types count keys ("5+3=" over and over) and adds each one's time to micros.
void TypeKeys(shell::KeypadShell& shell, QWidget* frame, int count, std::vector<double>& micros) {
    const Qt::Key keys[] = {Qt::Key_5, Qt::Key_Plus, Qt::Key_3, Qt::Key_Equal};
    for (int i = 0; i < count; ++i) {
        Qt::Key key = keys[i % 4];
        Clock::time_point start = Clock::now();
        Clock::time_point handled = start;
        QTest::keyPress(frame, key, Qt::NoModifier);
        RunUntilCharacter(shell, handled);
        micros.push_back(std::chrono::duration<double, std::micro>(handled - start).count());
        QTest::keyRelease(frame, key, Qt::NoModifier);
        Drain(shell);
    }
}

// "median_us=... p99_us=... max_us=..." of the times, which it sorts.
void PrintFigures(const char* prefix, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    std::printf("%smedian_us=%.1f %sp99_us=%.1f %smax_us=%.1f", prefix, micros[micros.size() / 2],
                prefix, micros[micros.size() * 99 / 100], prefix, micros.back());
}

constexpr long kMostItems = 1000000;

const char kUsage[] =
    "Usage: shell_key_press_bench [--tape-items N] [--kept-tape N] [--strip | --strip-compare]\n"
    "                             [--x11]\n"
    "Times 10,000 keys typed at the keypad window, from the key event to the display's\n"
    "new text, and prints the median, the 99th percentile and the slowest in microseconds.\n"
    "  --tape-items N  fill the display tape to N items first (at most 1000000; default\n"
    "                  100000, or none with --kept-tape): each \"=\" keeps its result\n"
    "  --kept-tape N   start with Keep tape on and a kept tape of N items, and type on\n"
    "                  the tape that start-up put back (it keeps at most its own bound)\n"
    "  --strip         type with the paper strip's window open\n"
    "  --strip-compare type 20 blocks of 1,000 keys, the paper strip's window closed and\n"
    "                  open in turn, and print the figures of each (closed_..., open_...)\n"
    "  --x11           show the window on the X display of DISPLAY, not offscreen\n"
    "  --help          show this and end\n";

struct Options {
    long tape_items = -1; // not asked for: 100,000, or none on a kept tape
    long kept = 0;
    bool strip = false;
    bool strip_compare = false;
    bool x11 = false;
};

// The number after an option, or -1 when it is missing or not a number from 0 to the bound.
long Count(int argc, char** argv, int& i) {
    if (i + 1 >= argc)
        return -1;
    char* end = nullptr;
    long value = std::strtol(argv[++i], &end, 10);
    return *end == '\0' && value >= 0 && value <= kMostItems ? value : -1;
}

// False, with what was not understood told, for a command line it cannot take.
bool ReadOptions(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const char* option_text = argv[i];
        std::string option = option_text;
        long* count = option == "--tape-items"  ? &options.tape_items
                      : option == "--kept-tape" ? &options.kept
                                                : nullptr;
        if (option == "--help") {
            help = true;
        } else if (option == "--x11") {
            options.x11 = true;
        } else if (option == "--strip") {
            options.strip = true;
        } else if (option == "--strip-compare") {
            options.strip_compare = true;
        } else if (!count || (*count = Count(argc, argv, i)) < 0) {
            std::fprintf(stderr, "shell_key_press_bench: %s: not understood (numbers 0 to %ld)\n",
                         option_text, kMostItems);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ReadOptions(argc, argv, options, help)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.x11)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    else if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "shell_key_press_bench: --x11 needs DISPLAY\n");
        return 2;
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvane-key-bench";
    std::filesystem::remove_all(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    long kept = options.kept;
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
    int qt_argc = 1;
    platform::StartApplication(qt_argc, argv);
    shell::KeypadShell& shell = shell::TheShell();
    shell::StartKeypad(shell, platform::SW_SHOWNORMAL, (folder / "QUORVANE.INI").string());
    Drain(shell);

    // Each "=" keeps a copy of its result: the tape grows to the items asked for.
    core::ExecuteKeypadCommand(shell.calculator, '7', 0);
    long fill_to = options.tape_items >= 0 ? options.tape_items : kept > 0 ? 0 : 100000;
    while (platform::SendDlgItemMessage(shell.window, core::kCmdDisplayTape, platform::CB_GETCOUNT,
                                        0, 0) < fill_to) {
        core::ExecuteKeypadCommand(shell.calculator, core::kCmdEquals, 0);
    }

    QWidget* frame = platform::WidgetOf(shell.window);
    if (options.x11 && !QTest::qWaitForWindowExposed(frame)) {
        std::fprintf(stderr, "shell_key_press_bench: the keypad window was not shown\n");
        return 1;
    }
    std::vector<double> micros;
    std::vector<double> open_micros;
    if (options.strip_compare) {
        for (int block = 0; block < 20; ++block) {
            ToggleStrip(shell); // opened for block 0: open in the even blocks
            TypeKeys(shell, frame, 1000, block % 2 == 0 ? open_micros : micros);
        }
    } else {
        if (options.strip)
            ToggleStrip(shell);
        TypeKeys(shell, frame, 10000, micros);
    }
    long items = static_cast<long>(platform::SendDlgItemMessage(shell.window, core::kCmdDisplayTape,
                                                                platform::CB_GETCOUNT, 0, 0));
    std::printf("platform=%s keys=%zu tape_items=%ld strip_lines=%zu ",
                qPrintable(QGuiApplication::platformName()), micros.size() + open_micros.size(),
                items, core::StripSize(shell.strip));
    PrintFigures(options.strip_compare ? "closed_" : "", micros);
    if (options.strip_compare) {
        std::printf(" ");
        PrintFigures("open_", open_micros);
    }
    std::printf("\n");
    platform::StopApplication();
    std::filesystem::remove_all(folder);
    return 0;
}
