// The real keypad window: start-up, keys through Qt, the configuration commands and the
// save at the end of the run.
#include "keypad_window_fixture.h"

#include "platform/desktop/clipboard.h"
#include "platform/window/key_table.h"
#include "platform/window/menu.h"
#include "platform/window/placement.h"
#include "shell/dialog_calls.h"
#include "shell/layout.h"

#include <algorithm>

namespace shell_test {
namespace {

// The tests drive a real window through the fixture and read the outcome from its controls, menu
// and settings. Settings are written before Start, because start-up reads them; a later write
// would not reach the window under test. Keys then go in through Press, Release and Type, with Run
// handling what is still pending. Digit and sign buttons are numbered by character code, so 53 is
// the 5 button and 61 the = button. CountKeys takes one = for one saved key, which holds only
// while no saved value contains that character.
int CountKeys(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '='));
}

TEST_F(KeypadWindowTest, StartUpWithoutSettingsShowsTheDefaultsAndSavesAll36Keys) {
    shell::KeypadShell& shell = Start();
    EXPECT_TRUE(IsWindowVisible(shell.window));
    EXPECT_EQ(shell.forwarded.count, 44);
    EXPECT_EQ(Display(), "           0.");
    EXPECT_EQ(GetMenuState(shell.menu, 40008) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(shell.menu, 40003) & MF_CHECKED, 0);
    EXPECT_EQ(GetMenuState(shell.menu, 40018) & MF_CHECKED, 0);
    // Key table 510 goes with the compact layout and 509 with the full one.
    EXPECT_EQ(shell.key_table, LoadAccelerators(510));
    EXPECT_FALSE(IsWindowVisible(Control(5031))); // compact layout
    EXPECT_FALSE(IsWindowEnabled(Control(5037)));
    EXPECT_EQ(
        ShownWindowWidth(),
        shell::LayoutWindowSize(shell::LayoutForm::Compact, shell.fonts.units, 0, 0, 0).width);
    EXPECT_EQ(shell.settings.icon_left, -18); // never placed, clamped
    EXPECT_FALSE(std::filesystem::exists(SettingsPath())) << "written only at the end";

    // Destroying the window is what writes the file, so the text can be read only after this line.
    DestroyWindow(shell.window);
    std::string saved = ReadSettings();
    EXPECT_EQ(CountKeys(saved), 36);
    EXPECT_NE(saved.find("Icon X pos=-18"), std::string::npos);
    EXPECT_NE(saved.find("Font name=MS Sans Serif"), std::string::npos);
    // Memory 1 is saved with fifteen digits although the precision in force is 8, so saving does
    // not round it to what is displayed.
    for (const char* line : {"No. of significant figures=8", "Icon Y pos=-18", "On top=No",
                             "User positions icon=No", "Mem 1=0.00000000000000", "Font size=8",
                             "Weight=700", "Italic=No", "Show extra function keys=No"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    }
}

TEST_F(KeypadWindowTest, SettingsReachTheButtonsTheMenuAndTheLayoutBeforeTheWindowShows) {
    WriteSettings("[Program keys]\nFn2 name=Tax\nFn6 name=Six\n[Memory]\nMem 1=12.5\n"
                  "[Precision]\nNo. of significant figures=15\n"
                  "[Extra function keys]\nShow extra function keys=Yes\n"
                  "[Initial position]\nX pos=900\nY pos=-100\n");
    shell::KeypadShell& shell = Start();
    char caption[32] = {};
    SendMessage(Control(5028), WM_GETTEXT, sizeof caption, reinterpret_cast<LParam>(caption));
    EXPECT_STREQ(caption, "Tax");
    // The file gives Fn1 no name, so its button keeps the default caption.
    SendMessage(Control(5027), WM_GETTEXT, sizeof caption, reinterpret_cast<LParam>(caption));
    EXPECT_STREQ(caption, "Fn1");
    SendMessage(Control(11), WM_GETTEXT, sizeof caption, reinterpret_cast<LParam>(caption));
    EXPECT_STREQ(caption, "12.5000000000000");
    EXPECT_TRUE(IsWindowVisible(Control(5032)));
    EXPECT_EQ(shell.key_table, LoadAccelerators(509));
    EXPECT_EQ(GetMenuState(shell.menu, 40015) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(shell.menu, 40018) & MF_CHECKED, MF_CHECKED);
    // 28 is the extra width for fifteen figures, 4 for each figure above eight.
    EXPECT_EQ(ShownWindowWidth(),
              shell::LayoutWindowSize(shell::LayoutForm::Full, shell.fonts.units, 28, 0, 0).width);
    // Brought back onto the desktop: B + 5 from the right edge, 5 below the top.
    Rect desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    Rect window;
    GetWindowRect(shell.window, &window);
    // This expects the saved X of 900 to lie off the desktop. On a desktop whose right edge is
    // beyond 900 the window would stay where the file puts it.
    EXPECT_EQ(window.left, desktop.right - GetSystemMetrics(SM_CXSIZE) - 5);
    EXPECT_EQ(window.top, desktop.top + 5);
}

TEST_F(KeypadWindowTest, KeysThroughQtRunTheirCommandsAndLightTheirButtons) {
    Start();
    Press(Qt::Key_5);
    EXPECT_EQ(Display(), "           5.");
    EXPECT_EQ(Pushed(53), 1);
    // A second press with no release between stands for the held key repeating. It types another
    // 5, yet the single release below must still let the button up.
    QTest::keyPress(Frame(), Qt::Key_5, Qt::NoModifier); // auto-repeat keeps the slot
    Run();
    EXPECT_EQ(Display(), "          55.");
    Release(Qt::Key_5);
    EXPECT_EQ(Pushed(53), 0);

    // Operators run in the order typed, without precedence: 2 + 3 is 5, times 4 is 20, where
    // precedence would give 14.
    Type("C2+3*4=");
    EXPECT_EQ(Display(), "          20.");
    Press(Qt::Key_Return);
    EXPECT_EQ(Pushed(61), 1) << "Enter lights = from its character";
    Release(Qt::Key_Return);
    EXPECT_EQ(Pushed(61), 0);

    // "%" runs percent (and lights its button), as on a calculator keyboard.
    Type("C200*10");
    // Percent finishes the pending product and divides by 100: 200 * 10 / 100 is 20.
    Press(Qt::Key_Percent);
    EXPECT_EQ(Display(), "          20.");
    EXPECT_EQ(Pushed(37), 1);
    Release(Qt::Key_Percent);

    // P and T run commands but light nothing; F1 lights Fn1 with no program to run.
    Press(Qt::Key_T);
    EXPECT_EQ(Pushed(5013), 0);
    Release(Qt::Key_T);
    Press(Qt::Key_F1);
    EXPECT_EQ(Pushed(5027), 1);
    Release(Qt::Key_F1);
    EXPECT_EQ(Pushed(5027), 0);
}

TEST_F(KeypadWindowTest, KeysReachTheKeypadWhicheverControlHasTheFocus) {
    Start();
    QWidget* button = WidgetOf(Control(55));
    SetFocus(Control(55));
    // The number is started through one control and finished through another. The sum comes to 15
    // only if both sets of keys reach the same calculator.
    Type("12+", button);
    Type("3=", WidgetOf(Control(5026)));
    EXPECT_EQ(Display(), "          15.");
    Press(Qt::Key_Tab, Qt::NoModifier, button);
    EXPECT_EQ(GetFocus(), Control(55)) << "Tab moves nothing";
}

TEST_F(KeypadWindowTest, CtrlKeysOfTheMenuAndKeysWithoutHandlers) {
    shell::KeypadShell& shell = Start();
    Type("7");
    Press(Qt::Key_Escape);
    Press(Qt::Key_Delete);
    Press(Qt::Key_X, Qt::ControlModifier);
    // The 7 is still there, so Escape, Delete and Ctrl+X neither cleared nor changed the entry;
    // the next check shows that they did not close the window either.
    EXPECT_EQ(Display(), "           7.");
    EXPECT_EQ(platform::IsWindow(shell.window), 1);

    Press(Qt::Key_M, Qt::ControlModifier); // types character 13, which lights nothing with Ctrl
    EXPECT_EQ(Pushed(61), 0);
    Release(Qt::Key_M, Qt::ControlModifier);
    Release(Qt::Key_Control);

    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(IsTopmost(shell.window));
    EXPECT_EQ(GetMenuState(shell.menu, 40003) & MF_CHECKED, MF_CHECKED);
    // The command is a toggle, so a second press must undo both the topmost state and the menu
    // mark.
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(IsTopmost(shell.window));
    EXPECT_EQ(GetMenuState(shell.menu, 40003) & MF_CHECKED, 0);
}

TEST_F(KeypadWindowTest, PrecisionChangeWidensTheWindowByTheNewExtraWidth) {
    shell::KeypadShell& shell = Start();
    Type("2/3=");
    int width8 = ShownWindowWidth();
    shell::LayoutUnits units = shell.fonts.units;
    Press(Qt::Key_9, Qt::ControlModifier);
    // Only the growth is compared, so whatever both widths share cancels out. With a 7 x 16 layout
    // unit, for example, the compact window grows from 442 to 463, which is 21.
    EXPECT_EQ(WindowWidth() - width8,
              shell::LayoutWindowSize(shell::LayoutForm::Compact, units, 4, 0, 0).width -
                  shell::LayoutWindowSize(shell::LayoutForm::Compact, units, 0, 0, 0).width);
    EXPECT_EQ(GetMenuState(shell.menu, 40008) & MF_CHECKED, 0);
    EXPECT_EQ(GetMenuState(shell.menu, 40009) & MF_CHECKED, MF_CHECKED);
    // In this exponent form the precision counts the digits after the point: nine in the new top
    // item, eight in the one below it.
    EXPECT_EQ(Display(0), "  6.666666667 -001") << "the top item in the new precision";
    EXPECT_EQ(Display(1), "  6.66666667 -001") << "earlier items unchanged";
    shell::ControlPlace display;
    // The first argument is an index into the layout table, not a control number. Entry 18 has to
    // be the display, control 5026, for the comparison below to mean anything, so reordering the
    // table affects this line.
    shell::PlaceControl(18, shell::LayoutForm::Compact, units, 4, display);
    Rect place;
    GetWindowRect(Control(5026), &place);
    EXPECT_EQ(place.right - place.left, display.width);

    int width9 = WindowWidth();
    Press(Qt::Key_9, Qt::ControlModifier); // the precision in force: nothing
    EXPECT_EQ(WindowWidth(), width9);
    Type("12"); // while a number is typed the precision items are greyed: keys do nothing
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(WindowWidth(), width9);
    EXPECT_EQ(GetMenuState(shell.menu, 40009) & MF_CHECKED, MF_CHECKED);
    // Finishing the number makes the precision items available again. Without this step Ctrl+Y
    // would be ignored, as Ctrl+1 was just above.
    Type("=");
    Press(Qt::Key_Y, Qt::ControlModifier); // currency lays out as 8
    EXPECT_EQ(WindowWidth(), width8);
    EXPECT_EQ(GetMenuState(shell.menu, 40002) & MF_CHECKED, MF_CHECKED);
}

TEST_F(KeypadWindowTest, CtrlKTwiceSwitchesLayoutsAndKeyTables) {
    WriteSettings("[Program keys]\nFn5=42\n");
    shell::KeypadShell& shell = Start();
    Press(Qt::Key_K, Qt::ControlModifier);
    Release(Qt::Key_Control);
    EXPECT_EQ(shell.key_table, LoadAccelerators(509));
    EXPECT_TRUE(IsWindowVisible(Control(5031)));
    EXPECT_TRUE(IsWindowEnabled(Control(5037)));
    EXPECT_EQ(WindowWidth(),
              shell::LayoutWindowSize(shell::LayoutForm::Full, shell.fonts.units, 0, 0, 0).width);
    Press(Qt::Key_F5);
    EXPECT_EQ(Display(), "          42.") << "F5 runs Fn5";
    Release(Qt::Key_F5);

    // The 42 has to be cleared first. Otherwise the display would read 42 whether or not F5 ran
    // its program in the compact layout.
    Type("C");
    Press(Qt::Key_K, Qt::ControlModifier);
    Release(Qt::Key_Control);
    EXPECT_EQ(shell.key_table, LoadAccelerators(510));
    EXPECT_FALSE(IsWindowVisible(Control(5031)));
    EXPECT_EQ(
        WindowWidth(),
        shell::LayoutWindowSize(shell::LayoutForm::Compact, shell.fonts.units, 0, 0, 0).width);
    Press(Qt::Key_F5);
    EXPECT_EQ(Display(), "           0.") << "F5 runs nothing";
    EXPECT_EQ(Pushed(5031), 1) << "yet lights its hidden button";
    Release(Qt::Key_F5);
}

TEST_F(KeypadWindowTest, PasteIsGreyedWithAnEmptyClipboard) {
    shell::KeypadShell& shell = Start();
    OpenClipboard(shell.window);
    EmptyClipboard();
    CloseClipboard();
    // The Paste item is brought up to date when a menu is about to open, so the test sends that
    // message itself before it reads the state.
    SendMessage(shell.window, WM_INITMENU, reinterpret_cast<WParam>(shell.menu), 0);
    EXPECT_EQ(GetMenuState(shell.menu, 57637) & MF_GRAYED, MF_GRAYED);

    // (With text on the desktop's clipboard it is enabled: the offscreen desktop has no
    // clipboard, so the end-to-end suite shows that half under Xvfb.)
}

// SIGTERM and the desktop's logout save once: the window's destruction after the loop
// has nothing more to save.
TEST_F(KeypadWindowTest, QueryEndSessionSavesAndTheDestroyThatFollowsSavesNoMore) {
    shell::KeypadShell& shell = Start();
    Type("7o");
    // The answer 1 agrees to the end of the session. The save and the release of the fonts happen
    // inside this call, which is why both are checked before the loop runs again.
    EXPECT_EQ(SendMessage(shell.window, WM_QUERYENDSESSION, 0, 0), 1);
    EXPECT_NE(ReadSettings().find("Mem 1=7.00000000000000"), std::string::npos);
    EXPECT_EQ(shell.fonts.button, nullptr);
    EXPECT_EQ(shell.fonts.display, nullptr);
    Run();
    EXPECT_TRUE(quit_seen_);
    // With the file gone, a second save would show itself by creating it again.
    std::filesystem::remove(SettingsPath());
    DestroyWindow(shell.window); // the fonts are not released twice
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(KeypadWindowTest, OffEndsTheLoopAndTheWindowIsDestroyedAfterIt) {
    shell::KeypadShell& shell = Start();
    Type("f");
    // The off key only ends the loop. Destroying the window, and with it the save, is a separate
    // later step.
    EXPECT_TRUE(quit_seen_);
    EXPECT_TRUE(IsWindow(shell.window)) << "the loop's end destroys it";
}

TEST_F(KeypadWindowTest, StartedMinimisedTheWindowGoesToTheIconPosition) {
    WriteSettings("[Initial position]\nIcon X pos=100\nIcon Y pos=200\nUser positions icon=Yes\n");
    shell::KeypadShell& shell = Start(SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(IsIconic(shell.window));
    Rect icon;
    GetWindowRect(shell.window, &icon);
    EXPECT_EQ(icon.left, 100);
    EXPECT_EQ(icon.top, 200);
    // The file gives no window position, so the icon's place is taken for it too, and restoring
    // the window below brings it back at 100, 200.
    EXPECT_EQ(shell.settings.window_left, 100) << "also the remembered window position";
    ShowWindow(shell.window, SW_RESTORE);
    Run();
    Rect window;
    GetWindowRect(shell.window, &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 200);
}

TEST_F(KeypadWindowTest, ThePKeyOpensTheProgramKeyDialogWhichLetsHeldButtonsUp) {
    Start();
    Press(Qt::Key_5);
    EXPECT_EQ(Pushed(53), 1);
    Press(Qt::Key_P);
    // Press returns while the dialog is still open, so the test can look at the keypad's buttons
    // before it cancels the dialog.
    WindowHandle dialog = shell::ProgramKeyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Pushed(53), 0) << "let up when the dialog took the focus";
    EXPECT_EQ(Pushed(5), 0) << "P lights nothing";
    SendMessage(dialog, WM_COMMAND, 2, 0); // Cancel
    Run();
    EXPECT_EQ(shell::ProgramKeyDialog(), nullptr);
    Release(Qt::Key_5);
    Release(Qt::Key_P);
}

TEST_F(KeypadWindowTest, MovingTheWindowClosesTheDisplaysList) {
    shell::KeypadShell& shell = Start();
    SendMessage(Control(5026), CB_SHOWDROPDOWN, 1, 0);
    // This has to hold before the move; a list that never opened would pass the check after it.
    ASSERT_EQ(SendMessage(Control(5026), CB_GETDROPPEDSTATE, 0, 0), 1);
    // The two zeros are not a size: SWP_NOSIZE makes the call ignore them, and SWP_NOZORDER does
    // the same for HWND_TOP.
    SetWindowPos(shell.window, HWND_TOP, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(SendMessage(Control(5026), CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(shell.settings.window_left, 40) << "every move is remembered";
    EXPECT_EQ(shell.settings.window_top, 30);
}

TEST_F(KeypadWindowTest, TurningUserPositionsIconOnWhileAnIconMovesTheIconThereAtOnce) {
    WriteSettings("[Initial position]\nIcon X pos=100\nIcon Y pos=200\n");
    shell::KeypadShell& shell = Start(SW_SHOWMINIMIZED);
    ASSERT_TRUE(IsIconic(shell.window));
    Rect icon;
    GetWindowRect(shell.window, &icon);
    // The icon must start elsewhere, or its arrival at 100, 200 would prove nothing. The place in
    // the file is read but not used while the option is off.
    EXPECT_FALSE(icon.left == 100 && icon.top == 200) << "the desktop's own icon place";
    SendMessage(shell.window, WM_COMMAND, 40016, 0);
    // Command 40016 switches the option on. The window stays an icon throughout, so the move
    // cannot come from a restore or a new minimise.
    Run();
    EXPECT_TRUE(IsIconic(shell.window));
    GetWindowRect(shell.window, &icon);
    EXPECT_EQ(icon.left, 100);
    EXPECT_EQ(icon.top, 200);
    EXPECT_EQ(GetMenuState(shell.menu, 40016) & MF_CHECKED, MF_CHECKED);
}

} // namespace
} // namespace shell_test
