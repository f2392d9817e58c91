// Key tables 509 and 510: character rows case-sensitive, key rows with exact modifiers,
// only for the window given, and nothing for a greyed menu item.
#include "platform/window/menu.h"
#include "window_fixture.h"

namespace platform_test {
namespace {

// Sends keys to a keypad window and runs the queue with a key table attached. Commands are read
// from the window's log, so the tests see what the program would receive, not how a row was
// matched.
class KeyTableTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        keypad_ = Keep(MakeKeypad());
        ShowActive(keypad_);
        Log().clear();
    }
    // The commands the key sends through the table to the keypad window.
    std::vector<WParam> Commands(std::uint16_t table, int key, Qt::KeyboardModifiers modifiers,
                                 const QString& text) {
        // Cleared on each call, so whatever a test reads from the log afterwards belongs to the
        // latest key alone.
        Log().clear();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(WidgetOf(keypad_), &press);
        QApplication::sendEvent(WidgetOf(keypad_), &release);
        // The table is applied while the queue runs, for messages to keypad_; the events must
        // therefore be sent first.
        RunQueue(nullptr, keypad_, LoadAccelerators(table));
        std::vector<WParam> commands;
        for (const Seen& seen : SeenOf(WM_COMMAND, keypad_)) {
            EXPECT_EQ(HighWord(static_cast<std::uintptr_t>(seen.lparam)), 1); // from a key table
            commands.push_back(seen.wparam);
        }
        return commands;
    }
    WindowHandle keypad_ = nullptr;
};

// The commands are a list so that "none" and "exactly one" are checked alike: a key that set off
// two rows would fail.
struct RowCase {
    const char* name;
    std::uint16_t table;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::vector<WParam> commands;
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The L lines show how modifiers decide: plain or with Shift it gives 3, with Alt, Shift or not,
// it gives 7, and with Ctrl nothing, even when Alt is added. Ctrl+8 gives 40008 though it types no
// character, so it must match as a key. The tables differ as well: F5 gives 5031 in 509 and
// nothing in 510.
const RowCase kRowCases[] = {
    {"L", 509, Qt::Key_L, kNone, "l", {3}},
    {"Shift+L", 509, Qt::Key_L, kShift, "L", {3}},
    {"Alt+L", 509, Qt::Key_L, kAlt, "l", {7}},
    {"Alt+Shift+L", 509, Qt::Key_L, kAlt | kShift, "L", {7}},
    {"Ctrl+L has no row", 509, Qt::Key_L, kCtrl, "\x0c", {}},
    {"Ctrl+Alt+L has no row", 509, Qt::Key_L, kCtrl | kAlt, "l", {}},
    {"character f", 509, Qt::Key_F, kNone, "f", {1}},
    {"character F", 509, Qt::Key_F, kShift, "F", {1}},
    {"Alt+F types no character", 509, Qt::Key_F, kAlt, "f", {}},
    {"key F in 510", 510, Qt::Key_F, kNone, "f", {1}},
    {"Ctrl+F is the font", 510, Qt::Key_F, kCtrl, "\x06", {40017}},
    {"digit 7", 510, Qt::Key_7, kNone, "7", {55}},
    {"Ctrl+8 is a precision", 509, Qt::Key_8, kCtrl, "8", {40008}},
    {"Enter runs =", 509, Qt::Key_Return, kNone, "\r", {61}},
    {"character =", 509, Qt::Key_Equal, kNone, "=", {61}},
    {"Esc", 509, Qt::Key_Escape, kNone, "\x1b", {2}},
    {"Delete", 509, Qt::Key_Delete, kNone, "", {40004}},
    {"F1", 510, Qt::Key_F1, kNone, "", {5027}},
    {"F5 in 509", 509, Qt::Key_F5, kNone, "", {5031}},
    {"F5 in 510 runs nothing", 510, Qt::Key_F5, kNone, "", {}},
    {"F11 in 509", 509, Qt::Key_F11, kNone, "", {5037}},
    {"Ctrl+F1 has no row", 509, Qt::Key_F1, kCtrl, "", {}},
    {"percent is no row", 509, Qt::Key_Percent, kShift, "%", {}},
    {"Ctrl+C copies", 509, Qt::Key_C, kCtrl, "\x03", {57634}},
    {"C clears", 509, Qt::Key_C, kNone, "c", {5022}},
};

TEST_F(KeyTableTest, RowsMatchExactly) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Commands(c.table, c.key, c.modifiers, QString::fromLatin1(c.text)), c.commands);
    }
}

// The key goes to a button inside the keypad while the table is given for the keypad itself. A 5
// typed there must not become a command, even though the button is a child of that window.
TEST_F(KeyTableTest, OnlyForTheWindowGiven) {
    WindowHandle button = GetDlgItem(keypad_, 53);
    QTest::keyClick(WidgetOf(button), Qt::Key_5);
    RunQueue(nullptr, keypad_, LoadAccelerators(509));
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
    EXPECT_EQ(SeenOf(WM_KEYDOWN).size(), 0u); // the button's keys are the button's
}

TEST_F(KeyTableTest, GreyedMenuItemSendsNothingAfterTheMenuIsInitialised) {
    MenuHandle menu = GetMenu(keypad_);
    ASSERT_NE(menu, nullptr);
    EnableMenuItem(menu, 57637, MF_GRAYED);
    // Ctrl+V is held back by the grey item, yet WM_INITMENU must still arrive once: it is the
    // program's chance to bring its menu up to date before the item's state counts.
    EXPECT_TRUE(Commands(509, Qt::Key_V, kCtrl, "\x16").empty());
    EXPECT_EQ(SeenOf(WM_INITMENU, keypad_).size(), 1u);
    EnableMenuItem(menu, 57637, MF_ENABLED);
    // The same key now gives its command, which proves that the grey state stopped it before and
    // not a missing row.
    EXPECT_EQ(Commands(509, Qt::Key_V, kCtrl, "\x16"), (std::vector<WParam>{57637}));
    // A command without a menu item (Esc, 2) needs no menu initialisation.
    Commands(509, Qt::Key_Escape, kNone, "\x1b");
    EXPECT_TRUE(SeenOf(WM_INITMENU).empty());
}

} // namespace
} // namespace platform_test
