// The dialog keyboard (Tab, Enter, Esc, Alt and a label's letter), and a modal dialog run inside a
// modeless one's message loop.
#include "window_fixture.h"

#include "platform/draw/font_qt.h"
#include "platform/window/placement.h"

#include <QFontMetrics>
#include <QTimer>

namespace platform_test {
namespace {

class DialogTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dialog_ = Keep(CreateDialog(5039, nullptr, RecordingDialogProc));
        ASSERT_NE(dialog_, nullptr);
        QWidget* frame = WidgetOf(dialog_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        Log().clear();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
        RunQueue(dialog_);
    }
    std::vector<WParam> Commands() {
        std::vector<WParam> commands;
        for (const Seen& seen : SeenOf(WM_COMMAND, dialog_))
            commands.push_back(seen.wparam);
        return commands;
    }
    WindowHandle dialog_ = nullptr;
};

TEST_F(DialogTest, TabMovesBetweenEnabledTabStopsBothWays) {
    EXPECT_EQ(FocusedId(), 1); // the first tab stop after WM_INITDIALOG
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), 2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(GetDlgCtrlID(GetParent(GetFocus())), 5041); // the list's edit field
    EXPECT_EQ(FocusedId(), 1001);
    Press(Qt::Key_Tab); // the program field is disabled: round to the first
    EXPECT_EQ(FocusedId(), 1);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedId(), 1001);
    EnableWindow(GetDlgItem(dialog_, 5016), 1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), 5016);
}

TEST_F(DialogTest, EnterPressesTheFocusedOrDefaultButtonEscCancels) {
    Press(Qt::Key_Tab); // Cancel has the focus
    Press(Qt::Key_Return);
    Press(Qt::Key_Tab); // the key list
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    std::vector<WParam> commands;
    for (WParam command : Commands())
        if (command == 1 || command == 2)
            commands.push_back(command);
    EXPECT_EQ(commands, (std::vector<WParam>{2, 1, 2}));
}

// Alt with a label's underlined letter goes to the control the label names: "Function
// &Name" names the key list. A letter no label has moves nothing.
TEST_F(DialogTest, AltAndALabelsLetterFocusesTheControlItNames) {
    EXPECT_EQ(FocusedId(), 1);
    Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 1);
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(GetDlgCtrlID(GetParent(GetFocus())), 5041);
    EXPECT_EQ(FocusedId(), 1001);
    for (WParam command : Commands())
        EXPECT_EQ(command, 5041u); // the list's own notices, no button pressed
}

// The modeless dialog runs the banner as a modal box on command 1; the banner ends on
// its own command 1.
int banner_result = -2;
LResult BannerProc(WindowHandle dialog, unsigned message, WParam wparam, LParam) {
    if (message == WM_COMMAND && wparam == 1)
        EndDialog(dialog, 7);
    return message == WM_INITDIALOG || message == WM_COMMAND;
}
LResult OpeningProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    RecordingDialogProc(dialog, message, wparam, lparam);
    if (message == WM_COMMAND && wparam == 1) {
        QTimer::singleShot(50, [] {
            // The banner is up: Enter on its OK button, through real key events.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        banner_result = DialogBox(112, dialog, BannerProc);
    }
    return message == WM_INITDIALOG ? 1 : 0;
}

TEST_F(DialogTest, ModalDialogInsideTheModelessOnesLoop) {
    WindowHandle modeless = Keep(CreateDialog(5039, nullptr, OpeningProc));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(modeless)));
    banner_result = -2;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // End Programming
    RunQueue(modeless);
    EXPECT_EQ(banner_result, 7);
    EXPECT_TRUE(IsWindow(modeless));
    EXPECT_EQ(GetParent(GetFocus()), modeless); // the focus is back where it was
    EXPECT_EQ(FocusedId(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(modeless)));
    Log().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    RunQueue(modeless);
    std::vector<Seen> commands = SeenOf(WM_COMMAND, modeless);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wparam, 2u);
}

TEST_F(DialogTest, CloseRequestBecomesCancel) {
    WidgetOf(dialog_)->close();
    RunQueue(dialog_);
    EXPECT_EQ(Commands(), (std::vector<WParam>{2}));
    EXPECT_TRUE(IsWindow(dialog_)); // the dialog procedure decides
}

} // namespace
} // namespace platform_test

namespace platform_test {
namespace {

// Dialog units are a quarter of the template font's average character width across and
// an eighth of its height down.
TEST_F(DialogTest, TemplateUnitsFollowTheTemplateFont) {
    WindowHandle about = Keep(CreateDialog(512, nullptr, RecordingDialogProc));
    auto font = reinterpret_cast<FontHandle>(SendMessage(about, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    QFontMetrics metrics(FontQFont(font));
    int width = (metrics.horizontalAdvance(
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                     26 +
                 1) /
                2;
    int height = metrics.height();
    QRect ok = WidgetOf(GetDlgItem(about, 1))->geometry(); // 215,6 40x14
    EXPECT_EQ(ok.x(), (215 * width + 2) / 4);
    EXPECT_EQ(ok.y(), (6 * height + 4) / 8);
    EXPECT_EQ(ok.width(), (40 * width + 2) / 4);
    EXPECT_EQ(ok.height(), (14 * height + 4) / 8);
    Rect client;
    GetClientRect(about, &client);
    EXPECT_EQ(client.right, (261 * width + 2) / 4);
    EXPECT_EQ(client.bottom, (114 * height + 4) / 8);
    // Every control was given the template's font.
    EXPECT_EQ(SendDlgItemMessage(about, 107, WM_GETFONT, 0, 0), reinterpret_cast<LResult>(font));
}

} // namespace
} // namespace platform_test
