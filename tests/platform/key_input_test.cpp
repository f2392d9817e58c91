// Key events of the desktop as key-down, key-up and character messages: the virtual-key
// numbers, the characters they translate to, the modifiers, and auto-repeat.
#include "window_fixture.h"

namespace platform_test {
namespace {

// Each test starts with one fresh, active window and an empty log, so counts and positions in the
// log concern only the keys that the test itself sends.
class KeyInputTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window_ = MakeWindow();
        ShowActive(window_);
        Log().clear();
    }
    WindowHandle window_ = nullptr;
};

// One key pressed and released once. The text is what the Qt event carries, which may differ from
// the character expected: Ctrl+8 carries "8" but must type nothing.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    WParam virtual_key;
    // Only the Shift, Ctrl and Alt bits are compared, and only those of the key-down; other bits
    // in the message do not matter here.
    std::uint32_t flags;
    unsigned char_message; // 0: no character
    WParam character;
};

// Letters give the code of the capital whatever the case typed: "a" and "A" both expect virtual
// key 65 and differ only in KEY_SHIFT and in the character. The function keys count up from F1, so
// F11 is 112 + 10 = 122. A modifier pressed alone carries its own flag already in its key-down.
const KeyCase kKeyCases[] = {
    {"letter", Qt::Key_A, Qt::NoModifier, "a", 'A', 0, WM_CHAR, 'a'},
    {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", 'A', KEY_SHIFT, WM_CHAR, 'A'},
    {"digit", Qt::Key_5, Qt::NoModifier, "5", '5', 0, WM_CHAR, '5'},
    {"F1", Qt::Key_F1, Qt::NoModifier, "", 112, 0, 0, 0},
    {"F11", Qt::Key_F11, Qt::NoModifier, "", 122, 0, 0, 0},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", 16, KEY_SHIFT, 0, 0},
    {"Control", Qt::Key_Control, Qt::ControlModifier, "", 17, KEY_CTRL, 0, 0},
    {"Ctrl+M types 13", Qt::Key_M, Qt::ControlModifier, "\r", 'M', KEY_CTRL, WM_CHAR, 13},
    {"Ctrl+8 types nothing", Qt::Key_8, Qt::ControlModifier, "8", '8', KEY_CTRL, 0, 0},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", VK_RETURN, 0, WM_CHAR, 13},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", VK_ESCAPE, 0, WM_CHAR, 27},
    {"Alt+O is a system character", Qt::Key_O, Qt::AltModifier, "o", 'O', KEY_ALT, WM_SYSCHAR, 'o'},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "", VK_DELETE, 0, 0, 0},
};

TEST_F(KeyInputTest, KeysBecomeVirtualKeysAndCharacters) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString::fromLatin1(c.text));
        // sendEvent delivers straight to the widget, so both events are in before the queue is
        // run; the log is read only after that.
        QApplication::sendEvent(WidgetOf(window_), &press);
        QApplication::sendEvent(WidgetOf(window_), &release);
        RunQueue();
        std::vector<Seen> downs = SeenOf(WM_KEYDOWN);
        std::vector<Seen> ups = SeenOf(WM_KEYUP);
        ASSERT_EQ(downs.size(), 1u);
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(downs[0].wparam, c.virtual_key);
        EXPECT_EQ(ups[0].wparam, c.virtual_key);
        EXPECT_EQ(KeyFlags(downs[0].lparam) & (KEY_SHIFT | KEY_CTRL | KEY_ALT), c.flags);
        std::vector<Seen> chars = SeenOf(WM_CHAR);
        std::vector<Seen> system_chars = SeenOf(WM_SYSCHAR);
        // Both kinds are checked here, so a key that should be silent cannot pass by sending the
        // other kind of character.
        if (c.char_message == 0) {
            EXPECT_TRUE(chars.empty() && system_chars.empty());
            continue;
        }
        // Alt turns the character into a system character, so the Alt+O row is looked up in the
        // other list; exactly one entry is expected in the list chosen.
        std::vector<Seen>& typed = c.char_message == WM_CHAR ? chars : system_chars;
        ASSERT_EQ(typed.size(), 1u);
        EXPECT_EQ(typed[0].wparam, c.character);
        // The character comes right after its key-down, before its key-up.
        EXPECT_EQ(Log()[1].message, c.char_message);
    }
}

// Checks that QTest's own typing takes the same path as the hand-made events above, which lets
// other tests rely on it. The whole log is compared, so an extra message of another kind fails
// too, and the "2" must be finished, key-up included, before "+" begins.
TEST_F(KeyInputTest, QTestTypingGivesTheSameMessages) {
    QTest::keyClicks(WidgetOf(window_), "2+");
    RunQueue();
    std::vector<unsigned> messages;
    std::vector<WParam> chars;
    for (const Seen& seen : Log()) {
        messages.push_back(seen.message);
        if (seen.message == WM_CHAR)
            chars.push_back(seen.wparam);
    }
    EXPECT_EQ(messages, (std::vector<unsigned>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR,
                                               WM_KEYUP}));
    EXPECT_EQ(chars, (std::vector<WParam>{'2', '+'}));
}

// A held key: one real press, two repeats and one real release. That makes 1 + 2 = 3 key-downs and
// 3 characters, but a single key-up, because the releases marked as repeats must be dropped.
TEST_F(KeyInputTest, AutoRepeatGivesMoreKeyDownsAndCharactersWithoutKeyUps) {
    QWidget* widget = WidgetOf(window_);
    QTest::keyPress(widget, Qt::Key_5);
    for (int i = 0; i < 2; ++i) {
        // Qt can report a repeat as a release and a press, both marked by the last argument; the
        // release comes first, as it would from a held key.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5", true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
        QApplication::sendEvent(widget, &release);
        QApplication::sendEvent(widget, &press);
    }
    QTest::keyRelease(widget, Qt::Key_5);
    RunQueue();
    std::vector<Seen> downs = SeenOf(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 3u);
    // The first key-down must lack the repeat flag, which is how a program tells a new press from
    // a held key.
    EXPECT_FALSE(KeyFlags(downs[0].lparam) & KEY_REPEAT);
    EXPECT_TRUE(KeyFlags(downs[1].lparam) & KEY_REPEAT);
    EXPECT_TRUE(KeyFlags(downs[2].lparam) & KEY_REPEAT);
    EXPECT_EQ(SeenOf(WM_CHAR).size(), 3u);
    EXPECT_EQ(SeenOf(WM_KEYUP).size(), 1u);
}

TEST_F(KeyInputTest, ReleaseKeepsTheVirtualKeyOfItsPress) {
    // Shift let go before the key: the key-up still names the key that went down.
    QWidget* widget = WidgetOf(window_);
    // The same physical key (scan code 18) reports "(" down and "9" up.
    QKeyEvent press_coded(QEvent::KeyPress, Qt::Key_ParenLeft, Qt::ShiftModifier, 18, 0, 0, "(");
    QKeyEvent release_coded(QEvent::KeyRelease, Qt::Key_9, Qt::NoModifier, 18, 0, 0, "9");
    QApplication::sendEvent(widget, &press_coded);
    QApplication::sendEvent(widget, &release_coded);
    RunQueue();
    std::vector<Seen> downs = SeenOf(WM_KEYDOWN);
    std::vector<Seen> ups = SeenOf(WM_KEYUP);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    // Compared with the key-down rather than with a fixed number: what counts is that the pair
    // agrees, although Qt names two different keys.
    EXPECT_EQ(ups[0].wparam, downs[0].wparam);
    EXPECT_EQ(SeenOf(WM_CHAR).at(0).wparam, static_cast<WParam>('('));
}

// The dialog is a child of our widget in Qt's terms, yet its keys must reach its own field and
// leave no key-down in our log. Both are checked, since keys swallowed on the way would also leave
// the log empty.
TEST_F(KeyInputTest, KeysOfADesktopDialogOwnedByOurWindowPass) {
    // Message boxes and the font dialog are Qt's own windows, owned by ours.
    QDialog box(WidgetOf(window_));
    auto* field = new QLineEdit(&box);
    box.show();
    // Typing starts only once the box is active, so that the field can take the keys as it would
    // for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClicks(field, "42");
    RunQueue();
    EXPECT_EQ(field->text(), QStringLiteral("42"));
    EXPECT_TRUE(SeenOf(WM_KEYDOWN).empty());
    // The field belongs to Qt alone, so no window handle stands for it.
    EXPECT_EQ(WindowOf(field), nullptr);
}

// Qt normally makes an Alt shortcut out of "&P" in a button's text. Here the text must keep its
// ampersand while the shortcut stays empty, so that Alt+P arrives as an ordinary key message.
TEST_F(KeyInputTest, MnemonicsAreNoQtShortcuts) {
    WindowHandle button = CreateWindow("Button", "&Program", WS_CHILD, 5, 5, 80, 24, window_, 5);
    auto* widget = static_cast<QAbstractButton*>(WidgetOf(button));
    EXPECT_EQ(widget->text(), QStringLiteral("&Program"));
    EXPECT_TRUE(widget->shortcut().isEmpty());
    // Sent to the parent, not the button: a Qt shortcut would act from anywhere in the window, so
    // this would set it off.
    QTest::keyClick(WidgetOf(window_), Qt::Key_P, Qt::AltModifier);
    RunQueue();
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty()); // Alt+P clicked nothing
    std::vector<Seen> downs = SeenOf(WM_KEYDOWN);
    ASSERT_FALSE(downs.empty());
    // The last key-down is taken because QTest presses Alt as a key of its own before P.
    EXPECT_EQ(downs.back().wparam, static_cast<WParam>('P'));
    EXPECT_TRUE(KeyFlags(downs.back().lparam) & KEY_ALT);
}

} // namespace
} // namespace platform_test
