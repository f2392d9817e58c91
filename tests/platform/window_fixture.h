// What the window suites share: a window class whose procedure writes down every message
// it gets, the keypad window of template 501 under that procedure, and the message loop
// run until the queue is empty.
#pragma once

#include "platform/base/key_input.h"
#include "platform/draw/font.h"
#include "platform/window/dialog.h"
#include "platform/window/key_table.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform_test {

using namespace platform;

struct Seen {
    WindowHandle window;
    unsigned message;
    WParam wparam;
    LParam lparam;
};

// Everything the recording procedures saw, in order.
inline std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}

inline LResult RecordingProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    Log().push_back(Seen{window, message, wparam, lparam});
    return DefWindowProc(window, message, wparam, lparam);
}

inline LResult RecordingDialogProc(WindowHandle dialog, unsigned message, WParam wparam,
                                   LParam lparam) {
    Log().push_back(Seen{dialog, message, wparam, lparam});
    return message == WM_INITDIALOG ? 1 : 0;
}

inline const char* RecordingClass() {
    static const bool registered = [] {
        WindowClass window_class;
        window_class.proc = RecordingProc;
        window_class.name = "QuorvaneTestWindow";
        return RegisterClass(&window_class) == 1;
    }();
    (void)registered;
    return "QuorvaneTestWindow";
}

// The messages of one kind the window saw, in order.
inline std::vector<Seen> SeenOf(unsigned message, WindowHandle window = nullptr) {
    std::vector<Seen> found;
    for (const Seen& seen : Log())
        if (seen.message == message && (!window || seen.window == window))
            found.push_back(seen);
    return found;
}

// The message loop of the programs, until nothing is left: the dialog step, the key
// table and the menu keys for its window, then translate and dispatch.
inline void RunQueue(WindowHandle dialog = nullptr, WindowHandle table_window = nullptr,
                     KeyTableHandle table = nullptr) {
    QApplication::processEvents();
    Message message;
    while (PeekMessage(&message, 1)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wparam));
            return;
        }
        if (dialog && IsDialogMessage(dialog, &message))
            continue;
        if (table && message.window == table_window)
            TranslateMenuKey(table_window, &message,
                             TranslateAccelerator(table_window, table, &message) != 0);
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

// Shows the top-level window and waits until the desktop made it active.
inline void ShowActive(WindowHandle window) {
    ShowWindow(window, SW_SHOWNORMAL);
    QWidget* widget = WidgetOf(window);
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
}

class WindowTest : public testing::Test {
  protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override {
        for (WindowHandle window : made_)
            DestroyWindow(window);
        Message message;
        while (PeekMessage(&message, 1)) {
        }
        Log().clear();
    }
    WindowHandle Keep(WindowHandle window) {
        made_.push_back(window);
        return window;
    }
    WindowHandle MakeWindow() {
        return Keep(CreateWindow(RecordingClass(), "test", WS_POPUP | WS_CAPTION, 10, 10, 200, 100,
                                 nullptr, 0));
    }

  private:
    std::vector<WindowHandle> made_;
};

} // namespace platform_test

namespace platform_test {

// The keypad window of template 501 with a recording procedure in place of the shell's.
inline WindowHandle MakeKeypad() {
    static const bool registered = [] {
        WindowClass window_class;
        window_class.proc = RecordingProc;
        window_class.menu = 507;
        window_class.icon = LoadIcon(502);
        window_class.name = "Quorvane";
        return RegisterClass(&window_class) == 1;
    }();
    (void)registered;
    return CreateDialog(501, nullptr, nullptr);
}

// The focused control's identifier (0 for none).
inline int FocusedId() {
    return GetDlgCtrlID(GetFocus());
}

} // namespace platform_test
