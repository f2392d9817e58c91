// Sent and posted messages, the quit message, default handling, the tree of children and
// the replacement of a live control's procedure.
#include "window_fixture.h"

#include <QPalette>
#include <QTimer>

namespace platform_test {
namespace {

using MessageOrderTest = WindowTest;

// Read by PostingProc when WM_USER arrives, so it must be set before the send. The test points it
// at the receiving window itself.
WindowHandle posted_from_send_target = nullptr;

// Posts from inside the handling of a sent message, then records as usual; the posted WM_USER + 2
// has to wait for the queue although its sender is still being handled.
LResult PostingProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message == WM_USER)
        PostMessage(posted_from_send_target, WM_USER + 2, 0, 0);
    return RecordingProc(window, message, wparam, lparam);
}

TEST_F(MessageOrderTest, SentIsHandledBeforeReturnPostedWaitsForTheLoopInOrder) {
    WindowHandle window = MakeWindow();
    Log().clear();
    PostMessage(window, WM_USER + 1, 1, 0);
    EXPECT_TRUE(SeenOf(WM_USER + 1).empty()); // posted: not yet
    SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LParam>(PostingProc));
    posted_from_send_target = window;
    EXPECT_EQ(SendMessage(window, WM_USER, 7, 8), 0);
    ASSERT_EQ(Log().size(), 1u); // sent: handled before SendMessage returned
    EXPECT_EQ(Log()[0].wparam, 7u);
    // WM_USER + 1 and WM_USER + 2 are already waiting, so this one joins behind them, and the run
    // adds 1, 2, 3 after the sent message.
    PostMessage(window, WM_USER + 3, 3, 0);
    RunQueue();
    std::vector<unsigned> order;
    for (const Seen& seen : Log())
        order.push_back(seen.message);
    EXPECT_EQ(order, (std::vector<unsigned>{WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3}));
}

TEST_F(MessageOrderTest, QuitComesAfterQueuedMessagesWithItsExitCode) {
    WindowHandle window = MakeWindow();
    // Asked for first and yet got last: the message posted after it is still handed out.
    // GetMessage answers 1 for a message and 0 for WM_QUIT, whose wparam holds the exit code.
    PostQuitMessage(5);
    PostMessage(window, WM_USER, 0, 0);
    Message message;
    ASSERT_EQ(GetMessage(&message), 1);
    EXPECT_EQ(message.message, WM_USER);
    EXPECT_EQ(GetMessage(&message), 0);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wparam, 5u);
}

TEST_F(MessageOrderTest, CloseRequestDestroysTheWindowAndDropsItsMessages) {
    WindowHandle window = CreateWindow(RecordingClass(), "closing", WS_POPUP | WS_CAPTION, 0, 0,
                                       100, 100, nullptr, 0);
    WindowHandle button = CreateWindow("Button", "&Go", WS_CHILD, 5, 5, 50, 20, window, 42);
    // Still in the queue when the window is destroyed; the later RunQueue must not deliver it.
    PostMessage(window, WM_USER, 0, 0);
    QWidget* frame = WidgetOf(window);
    frame->show();
    frame->close(); // the desktop's close request
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(SeenOf(WM_CLOSE).size(), 1u);
    EXPECT_EQ(SeenOf(WM_DESTROY).size(), 1u);
    RunQueue();
    EXPECT_TRUE(SeenOf(WM_USER).empty());
    // The handle is stale by now, and a send to it has to answer 0.
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0);
}

TEST_F(MessageOrderTest, ChildrenInCreationOrderWithIdentifiers) {
    WindowHandle window = MakeWindow();
    WindowHandle first = CreateWindow("Button", "a", WS_CHILD, 0, 0, 10, 10, window, 11);
    WindowHandle second = CreateWindow("Static", "b", WS_CHILD, 0, 20, 10, 10, window, 12);
    WindowHandle third = CreateWindow("Edit", "c", WS_CHILD, 0, 40, 10, 10, window, 13);
    // GW_CHILD gives the child created first, and GW_HWNDNEXT steps on until null after the last.
    // RecordControls relies on this walk to reach the controls of a window.
    EXPECT_EQ(GetWindow(window, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetDlgItem(window, 12), second);
    EXPECT_EQ(GetDlgCtrlID(third), 13);
    EXPECT_EQ(GetParent(third), window);
    // The number stands for the handle in the lparam of WM_COMMAND, so it must lead back to the
    // same window.
    EXPECT_EQ(WindowFromHandleNumber(HandleNumber(second)), second);
}

// Stands in front of a field's own procedure. Its state is static because a window procedure is a
// plain function pointer and carries none. Proc notes each message, answers key-downs and key-ups
// itself and hands the rest to previous.
struct Replaced {
    static WindowProc previous;
    static std::vector<unsigned> seen;
    static LResult Proc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
        seen.push_back(message);
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            return 1; // kept from the control
        return CallWindowProc(previous, window, message, wparam, lparam);
    }
};
WindowProc Replaced::previous = nullptr;
std::vector<unsigned> Replaced::seen;

TEST_F(MessageOrderTest, ReplacedProcedureSeesKeysFirstAndCanCallThePreviousOne) {
    WindowHandle window = MakeWindow();
    WindowHandle edit = CreateWindow("Edit", "", WS_CHILD, 5, 5, 100, 20, window, 7);
    ShowActive(window);
    Replaced::seen.clear();
    // SetWindowLong answers the procedure it replaces; Proc needs it to hand the other messages
    // on.
    Replaced::previous = reinterpret_cast<WindowProc>(
        SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LParam>(Replaced::Proc)));
    ASSERT_NE(Replaced::previous, nullptr);
    EXPECT_EQ(reinterpret_cast<WindowProc>(GetWindowLong(edit, GWL_WNDPROC)), Replaced::Proc);
    QWidget* widget = WidgetOf(edit);
    // Each letter is a press and a release and brings three messages, so two letters make the six
    // below. WM_CHAR comes even though the field never got the key-down.
    QTest::keyClicks(widget, "ab");
    RunQueue();
    // The key-downs stayed with the replacement; the characters went on to the field.
    EXPECT_EQ(Replaced::seen, (std::vector<unsigned>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN,
                                                     WM_CHAR, WM_KEYUP}));
    char text[16] = {};
    // This message passes through Proc too, which is why the list was compared before it. The
    // answer counts the characters without the closing null, 2 for "ab".
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text)), 2);
    EXPECT_STREQ(text, "ab");
}

} // namespace
} // namespace platform_test

namespace platform_test {
namespace {

TEST_F(MessageOrderTest, AWaitingLoopWakesForAMessagePostedByTheDesktopsEvents) {
    WindowHandle window = MakeWindow();
    // Nothing is queued when GetMessage is called, and the timer can fire only if GetMessage lets
    // Qt's events run while it waits. The quit message below has to wake it in the same way.
    QTimer::singleShot(20, [window] { PostMessage(window, WM_USER + 9, 0, 0); });
    Message message;
    ASSERT_EQ(GetMessage(&message), 1);
    EXPECT_EQ(message.message, WM_USER + 9u);
    QTimer::singleShot(20, [] { PostQuitMessage(3); });
    EXPECT_EQ(GetMessage(&message), 0);
    EXPECT_EQ(message.wparam, 3u);
}

TEST_F(MessageOrderTest, ChangedDesktopSettingsReachTheTopLevelWindows) {
    WindowHandle window = MakeWindow();
    Log().clear();
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    QApplication::setPalette(palette);
    // Puts the default palette back for the tests that follow. This is a change as well and may
    // bring its own message, hence at least one is expected and not an exact number.
    QApplication::setPalette(QPalette());
    EXPECT_GE(SeenOf(WM_WININICHANGE, window).size(), 1u);
}

} // namespace
} // namespace platform_test
