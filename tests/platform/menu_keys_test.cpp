// The menu bar from the keyboard, driven by key events as the desktop gives them: which
// messages each key brings, in order, and where the menus stand afterwards. On a real X
// server, where a closed menu gives the keyboard back to its window.
#include "platform/window/beep.h"
#include "platform/window/menu.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <tuple>
#include <utility>

namespace platform_test {
namespace {

using Step = std::pair<unsigned, WParam>; // message, wparam

// Feeds key events to the widget that would hold the keyboard and reads the outcome in two places:
// the messages in Log() and the state of the Qt menu bar. Each key goes through Send, which picks
// the receiver afresh and then runs the queue, so what the key posted has been handled before a
// test looks. SetUp clears the log last, so the sequences compared start at the first key and not
// at the creation of the window.
class MenuKeysTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        keypad_ = Keep(MakeKeypad());
        ShowActive(keypad_);
        bar_ = WidgetOf(keypad_)->findChild<QMenuBar*>();
        ASSERT_NE(bar_, nullptr);
        Log().clear();
    }
    void TearDown() override {
        // Popups go before the base fixture's teardown; after each close the next one still open
        // is asked for, until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        WindowTest::TearDown();
    }
    // Where the desktop sends a key: an open menu, a selected bar, else the window.
    QWidget* Target() const {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (bar_->hasFocus())
            return bar_;
        // Without a dialog the key goes to the keypad's own widget, whichever child has the focus;
        // with one it goes to the focused field.
        return dialog_ ? QApplication::focusWidget() : WidgetOf(keypad_);
    }
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        // The target is worked out for each event, so the press and the release of one key can
        // reach different widgets: the press of Return closes a popup, and its release then
        // arrives at the window as WM_KEYUP.
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(Target(), &event);
        // The table is loaded by its number at each event, so a test that sets table_ changes the
        // rows for the next key.
        RunQueue(dialog_, keypad_, LoadAccelerators(table_));
    }
    void Tap(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        Send(QEvent::KeyPress, key, modifiers, text);
        Send(QEvent::KeyRelease, key, modifiers, text);
    }
    // Alt held around a letter, as typed.
    void AltWith(int key, const QString& text) {
        // On X the state of a key event is the one just before it, so the press of Alt carries no
        // modifier while its release does.
        Send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
        Tap(key, Qt::AltModifier, text);
        Send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
    }
    // The key and menu messages the window (or dialog) got, in order.
    std::vector<Step> Steps(WindowHandle window) const {
        // For WM_SYSCOMMAND the lparam goes into the pair, since it holds the character: 'e' after
        // Alt+E, 0 after Alt alone. Messages outside the list, such as WM_CHAR, are left out, so a
        // test that needs one has to add it here.
        std::vector<Step> steps;
        for (const Seen& seen : Log())
            if (seen.window == window &&
                (seen.message == WM_KEYDOWN || seen.message == WM_KEYUP ||
                 seen.message == WM_SYSCHAR || seen.message == WM_SYSCOMMAND ||
                 seen.message == WM_INITMENU || seen.message == WM_COMMAND))
                steps.push_back({seen.message, seen.message == WM_SYSCOMMAND
                                                   ? static_cast<WParam>(seen.lparam)
                                                   : seen.wparam});
        return steps;
    }
    QMenu* Dropped() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // An open menu counts before the bar. The text comes back with its "&" and its part after the
    // tab; an empty string means that nothing is marked or that the bar lacks the focus.
    QString Marked() const {
        if (QMenu* menu = Dropped())
            return menu->activeAction() ? menu->activeAction()->text() : QString();
        return bar_->hasFocus() && bar_->activeAction() ? bar_->activeAction()->text() : QString();
    }

    WindowHandle keypad_ = nullptr;
    WindowHandle dialog_ = nullptr;
    QMenuBar* bar_ = nullptr;
    // The accelerator table for RunQueue: 510 leaves F10 to the menu bar, 509 turns it into a
    // command.
    std::uint16_t table_ = 510;
};

const WParam kMenuKey = WM_SYSCOMMAND; // the request, with its character in place of wparam

TEST_F(MenuKeysTest, AltWithAMenuLetterDropsThatMenuWithItsFirstItemMarked) {
    AltWith(Qt::Key_E, "e");
    // No key-up is in the list: the press of the letter has already opened the menu, so both
    // releases go to the popup and not to the window.
    EXPECT_EQ(Steps(keypad_),
              (std::vector<Step>{{WM_KEYDOWN, VK_ALT},
                                 {WM_KEYDOWN, 'E'},
                                 {WM_SYSCHAR, 'e'},
                                 {kMenuKey, 'e'},
                                 {WM_INITMENU, reinterpret_cast<WParam>(GetMenu(keypad_))}}));
    ASSERT_NE(Dropped(), nullptr);
    EXPECT_EQ(Dropped(), bar_->actions().at(0)->menu());
    EXPECT_EQ(Marked(), QStringLiteral("&Copy\tCtrl+C"));
    Log().clear();
    // One step down from Copy, marked at the opening, reaches Paste. The command comes before the
    // key-up of Return because the queue is run within the press.
    Tap(Qt::Key_Down);
    Tap(Qt::Key_Return);
    EXPECT_EQ(Dropped(), nullptr);
    EXPECT_EQ(Steps(keypad_), (std::vector<Step>{{WM_COMMAND, 57637}, // Paste
                                                 {WM_KEYUP, VK_RETURN}}));
    // The letter is found in either case; "&Help" is the third title.
    AltWith(Qt::Key_H, "H");
    ASSERT_NE(Dropped(), nullptr);
    EXPECT_EQ(Dropped(), bar_->actions().at(2)->menu());
}

TEST_F(MenuKeysTest, AltAloneSelectsTheBarArrowsMoveEscGoesBackAStep) {
    // Taken before the first key, as selecting the bar moves the focus; the second Esc has to give
    // it back to this same widget.
    QWidget* focus_before = QApplication::focusWidget();
    Send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
    Send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
    // Alt alone acts at its release, so WM_KEYUP stands before the request, and the request
    // carries 0 for want of a letter.
    EXPECT_EQ(Steps(keypad_),
              (std::vector<Step>{{WM_KEYDOWN, VK_ALT},
                                 {WM_KEYUP, VK_ALT},
                                 {kMenuKey, 0},
                                 {WM_INITMENU, reinterpret_cast<WParam>(GetMenu(keypad_))}}));
    EXPECT_EQ(Dropped(), nullptr);
    EXPECT_EQ(Marked(), QStringLiteral("&Edit"));
    Tap(Qt::Key_Right);
    EXPECT_EQ(Marked(), QStringLiteral("&Configure"));
    Tap(Qt::Key_Down);
    ASSERT_NE(Dropped(), nullptr);
    EXPECT_EQ(Dropped(), bar_->actions().at(1)->menu());
    // The first Esc closes only the dropped menu and leaves its title marked; the second one
    // leaves the bar.
    Tap(Qt::Key_Escape);
    EXPECT_EQ(Dropped(), nullptr);
    EXPECT_EQ(Marked(), QStringLiteral("&Configure"));
    Tap(Qt::Key_Escape);
    EXPECT_FALSE(bar_->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), focus_before);
    // Alt once more leaves a selected bar too.
    Tap(Qt::Key_F10);
    // Has to hold before Alt is tried, or the check after it would pass without Alt having done
    // anything.
    ASSERT_TRUE(bar_->hasFocus());
    Tap(Qt::Key_Alt);
    EXPECT_FALSE(bar_->hasFocus());
}

TEST_F(MenuKeysTest, F10SelectsTheBarOnlyWhereNoRowTakesIt) {
    Tap(Qt::Key_F10);
    // Only the third step is compared; at() throws if fewer were recorded, so a missing request
    // fails the test.
    EXPECT_EQ(Steps(keypad_).at(2), (Step{kMenuKey, 0}));
    EXPECT_TRUE(bar_->hasFocus());
    // Leaves the bar, as Target() would otherwise send the second F10 to it instead of the window.
    Tap(Qt::Key_Escape);
    Log().clear();
    table_ = 509; // the full layout: F10 is Fn10
    Tap(Qt::Key_F10);
    EXPECT_EQ(Steps(keypad_), (std::vector<Step>{{WM_COMMAND, 5036}, // before its key-down
                                                 {WM_KEYDOWN, VK_F10},
                                                 {WM_KEYUP, VK_F10}}));
    EXPECT_FALSE(bar_->hasFocus());
}

TEST_F(MenuKeysTest, KeysTheTableTakesNeverReachTheMenu) {
    const unsigned long beeps = BeepCount();
    for (auto [key, text, command] :
         {std::tuple{Qt::Key_O, "o", 6}, {Qt::Key_M, "m", 12}, {Qt::Key_L, "l", 7}}) {
        // Cleared in each round, so that the counts below belong to this key alone.
        Log().clear();
        AltWith(key, text);
        EXPECT_EQ(Dropped(), nullptr) << text;
        EXPECT_FALSE(bar_->hasFocus()) << text; // nor is Alt left alone
        std::vector<Step> steps = Steps(keypad_);
        // Exactly one command and no WM_SYSCOMMAND: the row took the letter before it could become
        // a menu request.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), Step{WM_COMMAND, command}), 1) << text;
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                                [](const Step& step) { return step.first == WM_SYSCOMMAND; }),
                  0)
            << text;
    }
    EXPECT_EQ(BeepCount(), beeps);
    // A letter no menu has and no row takes: the default beep, nothing dropped.
    AltWith(Qt::Key_X, "x");
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(Dropped(), nullptr);
}

TEST_F(MenuKeysTest, TheProgramKeyDialogsMenuFromItsFields) {
    // Setting dialog_ also switches the fixture: RunQueue now gets the dialog, and Target()
    // follows the application's focus.
    dialog_ = Keep(CreateDialog(5039, keypad_, RecordingDialogProc));
    ASSERT_NE(dialog_, nullptr);
    QWidget* frame = WidgetOf(dialog_);
    frame->activateWindow();
    // The keys go to the focused widget from here on, so the frame must be active before the first
    // is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QMenuBar* dialog_bar = frame->findChild<QMenuBar*>();
    ASSERT_NE(dialog_bar, nullptr);
    // The field lies two levels down, within a control of the dialog, so the menu key has to find
    // the bar from a nested window.
    SetFocus(GetDlgItem(GetDlgItem(dialog_, 5041), COMBO_EDIT_ID)); // the name field
    Log().clear();
    AltWith(Qt::Key_E, "e");
    ASSERT_NE(Dropped(), nullptr);
    EXPECT_EQ(Dropped(), dialog_bar->actions().at(0)->menu());
    std::vector<Step> steps = Steps(dialog_);
    // Searched for instead of compared as a whole list, so other messages to the dialog do not
    // matter.
    EXPECT_NE(std::find(steps.begin(), steps.end(), Step{kMenuKey, 'e'}), steps.end());
    Tap(Qt::Key_Escape);
    // Target() checks only the keypad's bar; the next Esc reaches this one through focusWidget().
    EXPECT_TRUE(dialog_bar->hasFocus());
    Tap(Qt::Key_Escape);
    EXPECT_FALSE(dialog_bar->hasFocus());
    Tap(Qt::Key_F10);
    EXPECT_TRUE(dialog_bar->hasFocus());
    Tap(Qt::Key_Escape);
}

} // namespace
} // namespace platform_test
