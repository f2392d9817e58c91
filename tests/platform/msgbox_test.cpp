/*
 * Checks the modal message box and the beep counter against a real QApplication. MessageBox does
 * not return until its box is closed, so each test hands WithBox a callback that a timer runs from
 * inside the box's own event loop; the callback inspects the box and then closes it or posts a
 * quit. The owner window's procedure records every message it gets in a shared list, which shows
 * what was dispatched while the box was up. That list outlives a single test, so a test that reads
 * it clears it first.
 */
#include "platform/base/template_types.h"
#include "platform/desktop/msgbox.h"
#include "platform/window/beep.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace platform;

std::vector<unsigned> seen; // messages the owner's procedure was given

// Records first and then hands the message on, so the owner behaves like an ordinary window while
// the tests watch it.
LResult OwnerProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    seen.push_back(message);
    return DefWindowProc(window, message, wparam, lparam);
}

WindowHandle MakeOwner() {
    // The static initialiser registers the class on the first call only; later tests in the same
    // process reuse it and still check the stored result.
    static const int registered = [] {
        WindowClass owner_class;
        owner_class.proc = OwnerProc;
        owner_class.name = "MessageBoxOwner";
        return RegisterClass(&owner_class);
    }();
    EXPECT_EQ(registered, 1);
    WindowHandle owner = CreateWindow("MessageBoxOwner", "owner", WS_POPUP | WS_CAPTION, 10, 10,
                                      300, 200, nullptr, 0);
    ShowWindow(owner, SW_SHOWNORMAL);
    return owner;
}

// Finds the box through Qt's list of top-level widgets, because MessageBox gives out no handle to
// it. A box that exists but is hidden does not count, so null also means that the box has been
// closed.
QMessageBox* ShownBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// Runs the box; `while_up` looks at it (the box is up, the queue served) and closes it.
int WithBox(WindowHandle owner, const char* text, const char* caption, unsigned flags,
            std::function<void(QMessageBox*)> while_up) {
    // The timer must be started before MessageBox is called, since that call blocks. It fires once
    // the box's event loop runs, when the box is already on screen.
    QTimer::singleShot(0, [while_up] {
        QMessageBox* box = ShownBox();
        EXPECT_NE(box, nullptr);
        if (box)
            while_up(box);
    });
    return MessageBox(owner, text, caption, flags);
}

// What a user can tell about a box, copied out while it is up so that it can be compared after the
// box is gone.
struct Shown {
    QString title, text;
    QMessageBox::Icon icon;
    Qt::WindowModality modality;
    int stands_above_owner;
};

Shown Look(QMessageBox* box, WindowHandle owner) {
    // The box has its native window only once it is shown, so this is called from within the
    // callback. The transient parent is what keeps the box above its owner; without an owner the
    // result is 0.
    const QWindow* above = box->windowHandle()->transientParent();
    return {box->windowTitle(), box->text(), box->icon(), box->windowModality(),
            above && owner && above == WidgetOf(owner)->windowHandle()};
}

// The boxes the programs show, as the user sees them.
TEST(MessageBoxTest, TextCaptionIconAndModality) {
    WindowHandle owner = MakeOwner();
    struct Case {
        WindowHandle owner;
        const char* caption;
        unsigned flags;
        Shown expected;
    };
    // A null caption becomes "Error". Modality follows the owner and the flag: neither gives a
    // non-modal box, an owner alone a window-modal one, and MB_TASKMODAL an application-modal one
    // even when there is an owner, which the box still stands above.
    const Case cases[] = {
        {nullptr,
         "Quorvane",
         MB_OK | MB_ICONINFORMATION,
         {"Quorvane", "T", QMessageBox::Information, Qt::NonModal, 0}},
        {nullptr,
         nullptr,
         MB_OK | MB_ICONSTOP | MB_TASKMODAL,
         {"Error", "T", QMessageBox::Critical, Qt::ApplicationModal, 0}},
        {owner,
         "Quorvane",
         MB_OK | MB_ICONSTOP,
         {"Quorvane", "T", QMessageBox::Critical, Qt::WindowModal, 1}},
        {owner,
         nullptr,
         MB_OK | MB_TASKMODAL,
         {"Error", "T", QMessageBox::NoIcon, Qt::ApplicationModal, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.title.toStdString() + " " + std::to_string(c.flags));
        Shown shown{};
        EXPECT_EQ(WithBox(c.owner, "T", c.caption, c.flags,
                          [&](QMessageBox* box) {
                              shown = Look(box, c.owner);
                              box->button(QMessageBox::Ok)->click();
                          }),
                  1);
        EXPECT_EQ(shown.title, c.expected.title);
        EXPECT_EQ(shown.text, c.expected.text);
        EXPECT_EQ(shown.icon, c.expected.icon);
        EXPECT_EQ(shown.modality, c.expected.modality);
        EXPECT_EQ(shown.stands_above_owner, c.expected.stands_above_owner);
    }
    DestroyWindow(owner);
}

// While the box is up the program's messages go on being dispatched, and the keys typed
// into the box are the box's own: Enter and Esc both close it with OK.
TEST(MessageBoxTest, QueueIsServedAndKeysStayInTheBox) {
    WindowHandle owner = MakeOwner();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        seen.clear();
        PostMessage(owner, WM_USER + 1, 0, 0);
        std::vector<unsigned> seen_while_up;
        EXPECT_EQ(WithBox(owner, "Number too large or small for use in program string, ignoring",
                          nullptr, MB_OK | MB_ICONSTOP | MB_TASKMODAL,
                          [&](QMessageBox* box) {
                              // The 20 ms let the posted message be dispatched before the key is
                              // pressed. The box and key are captured by copy because the outer
                              // callback returns before this runs, and naming the box as context
                              // drops the timer if the box goes first.
                              QTimer::singleShot(20, box, [&, box, key] {
                                  // Copied before the key press, so the message can only have
                                  // arrived while the box was still open.
                                  seen_while_up = seen;
                                  QTest::keyClick(box, key);
                              });
                          }),
                  1);
        EXPECT_EQ(seen_while_up, std::vector<unsigned>{WM_USER + 1});
        EXPECT_EQ(seen, std::vector<unsigned>{WM_USER + 1}); // no key reached the owner
        EXPECT_EQ(ShownBox(), nullptr);
    }
    DestroyWindow(owner);
}

// A quit request taken while the box is up closes it and stays for the loop outside.
TEST(MessageBoxTest, QuitEndsTheBoxAndIsPostedAgain) {
    // Nobody presses a button here, so the result is 0 and not the 1 that OK gives.
    EXPECT_EQ(WithBox(nullptr, "T", nullptr, MB_OK, [](QMessageBox*) { PostQuitMessage(3); }), 0);
    EXPECT_EQ(ShownBox(), nullptr);
    Message message;
    // GetMessage returns 0 for a quit message; the exit code 3 must have survived being taken by
    // the box's loop and posted again.
    EXPECT_EQ(GetMessage(&message), 0);
    EXPECT_EQ(message.wparam, 3u);
}

// Every beep is counted, with or without a desktop to ring.
TEST(MessageBoxTest, BeepsAreCounted) {
    // Only the difference is checked, so beeps made earlier in the same process do not matter.
    const unsigned long before = BeepCount();
    MessageBeep(0);
    MessageBeep(0);
    EXPECT_EQ(BeepCount(), before + 2);
}

} // namespace
