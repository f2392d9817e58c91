// The keypad window's font dialog and help commands, answered as a user would.
#include "keypad_window_fixture.h"

#include "platform/desktop/msgbox.h"
#include "platform/draw/draw_context.h"
#include "platform/draw/font_metrics.h"
#include "shell/keypad_fonts.h"
#include "shell/layout.h"
#include "tests/platform/box_answerer.h"

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

#include <cstring>
#include <functional>

namespace shell_test {
namespace {

// Answers the font dialog that a later command opens (looked for every 10 ms).
void WhenFontDialogOpens(std::function<void(QFontDialog*)> answer) {
    // The timer has to be started before the command that opens the dialog, because it fires from
    // the event loop that runs while the dialog is up. The application owns it in case no dialog
    // ever appears.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFontDialog*>(window); dialog && dialog->isVisible()) {
                // Stopping the timer before answering keeps the answer to a single call.
                // deleteLater puts off the deletion, so the timer is not destroyed inside its own
                // timeout handler.
                timer->deleteLater();
                timer->stop();
                answer(dialog);
                return;
            }
        }
    });
    timer->start(10);
}

struct Measured {
    std::string face;
    TextMetrics metrics;
};
Measured Measure(FontHandle font) {
    DCHandle dc = GetDC(nullptr);
    // The font selected before is kept and put back ahead of ReleaseDC, so the measured font is no
    // longer in use and the caller may delete it.
    FontHandle own = SelectObject(dc, font);
    Measured measured;
    char face[80] = {};
    GetTextFace(dc, sizeof face, face);
    measured.face = face;
    GetTextMetrics(dc, &measured.metrics);
    SelectObject(dc, own);
    ReleaseDC(nullptr, dc);
    return measured;
}

// Returns the handle the control itself reports, so the tests can check that it is the very font
// the shell holds, not just a similar one.
FontHandle FontOf(WindowHandle control) {
    return reinterpret_cast<FontHandle>(SendMessage(control, WM_GETFONT, 0, 0));
}

TEST_F(KeypadWindowTest, ChoosingA20PointFontEnlargesButtonsDisplayAndWindowTogether) {
    shell::KeypadShell& shell = Start();
    // A copy, since the shell is a reference and its units change when the font is chosen.
    shell::LayoutUnits before = shell.fonts.units;
    WhenFontDialogOpens([](QFontDialog* dialog) {
        QFont chosen(QStringLiteral("Liberation Serif"));
        chosen.setPointSize(20);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    // Ctrl+F goes through the key table to command 40017, which the cancelling test below sends
    // directly.
    Press(Qt::Key_F, Qt::ControlModifier);
    Release(Qt::Key_Control);

    EXPECT_EQ(shell.settings.font_size, 20);
    EXPECT_STREQ(shell.settings.font_name, "Liberation Serif");
    EXPECT_EQ(shell.settings.font_weight, 400);
    EXPECT_GT(shell.fonts.units.x, before.x);
    EXPECT_GT(shell.fonts.units.y, before.y);
    EXPECT_EQ(
        WindowWidth(),
        shell::LayoutWindowSize(shell::LayoutForm::Compact, shell.fonts.units, 0, 0, 0).width);
    Rect button;
    GetWindowRect(Control(53), &button);
    // The button is 14 units high, and units.y stands for 8 of them: with units.y at 24 it would
    // be 14 * 24 / 8 = 42 pixels.
    EXPECT_EQ(button.bottom - button.top, 14 * shell.fonts.units.y / 8);

    EXPECT_EQ(FontOf(Control(53)), shell.fonts.button);
    EXPECT_EQ(FontOf(Control(5026)), shell.fonts.display);
    LogFont courier;
    // 20 points at 96 dots per inch are 20 * 96 / 72 = 26.7, rounded to 27 pixels. The minus sign
    // asks for that character height rather than a cell height.
    shell::FillDisplayFontRequest(courier, -27, 0);
    FontHandle reference = CreateFontIndirect(&courier);
    Measured display = Measure(shell.fonts.display);
    EXPECT_EQ(display.face, Measure(reference).face) << "the display stays Courier New";
    // The display is bold although the chosen font's weight is 400.
    EXPECT_EQ(display.metrics.weight, 700);
    EXPECT_EQ(display.metrics.height, Measure(reference).metrics.height) << "at 20 points";
    DeleteObject(reference);

    // The settings file is read only after the window is destroyed, as that is when the new font
    // is written.
    DestroyWindow(shell.window);
    EXPECT_NE(ReadSettings().find("Font name=Liberation Serif"), std::string::npos);
    EXPECT_NE(ReadSettings().find("Font size=20"), std::string::npos);
    EXPECT_NE(ReadSettings().find("Weight=400"), std::string::npos);
}

TEST_F(KeypadWindowTest, ACancelledFontDialogChangesNothing) {
    shell::KeypadShell& shell = Start();
    FontHandle button = shell.fonts.button;
    int width = WindowWidth();
    WhenFontDialogOpens([](QFontDialog* dialog) {
        // Another font is selected before the reject, so the test shows that a selection already
        // made is dropped.
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 20));
        dialog->reject();
    });
    SendMessage(shell.window, WM_COMMAND, 40017, 0);
    EXPECT_EQ(shell.fonts.button, button);
    EXPECT_EQ(WindowWidth(), width);
    EXPECT_STREQ(shell.settings.font_name, "MS Sans Serif");
}

TEST_F(KeypadWindowTest, HelpContentsWithoutTheHelpFileSaysSoAndUsingHelpOpens) {
    // This fixture does not answer message boxes by itself, and the list of seen boxes must start
    // empty for the counts below to hold.
    platform_test::AnswerMessageBoxes();
    platform_test::ForgetSeenBoxes();
    shell::KeypadShell& shell = Start();
    SendMessage(shell.window, WM_COMMAND, 40005, 0); // no QUORVANE.HLP beside this program
    ASSERT_EQ(platform_test::SeenBoxes().size(), 1u);
    EXPECT_EQ(platform_test::SeenBoxes()[0].text, "Quorvane Help not found");
    EXPECT_EQ(platform_test::SeenBoxes()[0].caption, "Quorvane");
    EXPECT_EQ(platform_test::SeenBoxes()[0].icon, MB_ICONSTOP);
    EXPECT_FALSE(shell.help_used);

    SendMessage(shell.window, WM_COMMAND, 40006, 0); // the viewer's own page
    // The count stays at 1, so the second command showed no box of its own.
    EXPECT_EQ(platform_test::SeenBoxes().size(), 1u);
    EXPECT_TRUE(shell.help_used);
}

} // namespace
} // namespace shell_test
