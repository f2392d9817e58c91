// Costs of the message paths, on the offscreen platform unless a display is named:
//   build/bench/platform/platform_window_bench
#include "platform/app/application.h"
#include "platform/window/dialog.h"
#include "platform/window/key_table.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/program_resources.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

// Shared by the benchmarks of this file and never reset, so a reader compares it with a value
// taken earlier.
long commands = 0;

// Counts the two messages the benchmarks cause, then passes every message on to DefWindowProc, so
// its cost is part of each dispatch measured.
LResult CountingProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message == WM_COMMAND || message == WM_USER)
        ++commands;
    return DefWindowProc(window, message, wparam, lparam);
}

WindowHandle Window() {
    // Made on the first call and kept for later ones, so the benchmarks share one window. That
    // first call must come after StartApplication, and each benchmark makes its call before its
    // timed loop.
    static WindowHandle window = [] {
        WindowClass window_class;
        window_class.proc = CountingProc;
        window_class.menu = resources::kKeypadMenu;
        window_class.name = resources::kKeypadClass;
        RegisterClass(&window_class);
        WindowHandle keypad = CreateDialog(resources::kKeypadDialog, nullptr, nullptr);
        ShowWindow(keypad, SW_SHOWNORMAL);
        // Lets Qt handle the events of showing the window here, not inside a timed loop.
        QApplication::processEvents();
        return keypad;
    }();
    return window;
}

void BM_SendMessage(benchmark::State& state) {
    WindowHandle window = Window();
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(window, WM_USER, 1, 2));
}
BENCHMARK(BM_SendMessage);

void BM_PostGetDispatch(benchmark::State& state) {
    WindowHandle window = Window();
    Message message;
    for (auto _ : state) {
        // Each pass takes one message for the one it posts, so the queue does not grow with the
        // iterations.
        PostMessage(window, WM_USER, 1, 2);
        GetMessage(&message);
        DispatchMessage(&message);
    }
}
BENCHMARK(BM_PostGetDispatch);

// One key press and release of "5" as the desktop delivers them: caught, queued, taken
// by the loop, through key table 509 (its character row sends command 53), translated
// and dispatched; painting is not part of it.
void BM_KeyPressThroughKeyTable(benchmark::State& state) {
    WindowHandle window = Window();
    QWidget* widget = WidgetOf(window);
    KeyTableHandle table = LoadAccelerators(resources::kKeyTableExtraKeys);
    Message message;
    // Earlier benchmarks and earlier runs of this one have already raised the count; only the
    // difference belongs to this run.
    long before = commands;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        for (int i = 0; i < 3; ++i) { // key-down, its character, key-up
            GetMessage(&message);
            TranslateAccelerator(window, table, &message);
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // 1,000 iterations must add exactly 1,000: a press that runs no command, or runs it twice,
    // reports an error instead of a plausible time.
    if (commands - before != static_cast<long>(state.iterations()))
        state.SkipWithError("the key table did not run the command once a press");
}
BENCHMARK(BM_KeyPressThroughKeyTable);

} // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application is created, so it is set before
    // StartApplication; a platform already named in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    UseResources(resources::kCalculatorResources);
    StartApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The window is created in here, on first use, so this runs between StartApplication and
    // StopApplication.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopApplication();
    return 0;
}
