// The real keypad window with the paper strip's window: opened and closed from the Edit
// menu with its mark, its lines as the keys go, newest at the bottom and no more than the
// strip keeps, cleared, closed with Esc, its [Strip] section in the settings, and its
// printing, which costs the keypad nothing until it is asked for.
#include "keypad_box_fixture.h"

#include "platform/desktop/msgbox.h"
#include "platform/desktop/print_text.h"
#include "platform/window/menu.h"
#include "programs/program_key.h"
#include "resources/resource_ids.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace shell_test {
namespace {

using Lines = std::vector<std::string>;

class KeypadStripTest : public KeypadBoxTest {
  protected:
    void Menu(int command) {
        SendMessage(shell::TheShell().window, WM_COMMAND, static_cast<WParam>(command), 0);
        Run();
    }
    WindowHandle Strip() const { return shell::TheShell().strip_window.window; }
    bool Marked() const {
        return GetMenuState(shell::TheShell().menu, core::kCmdPaperStrip) & MF_CHECKED;
    }
    Lines Shown() const {
        Lines lines;
        LResult count = SendDlgItemMessage(Strip(), resources::kStripLines, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            char text[128] = {};
            TextBuffer buffer{text, sizeof text};
            SendDlgItemMessage(Strip(), resources::kStripLines, LB_GETTEXT, static_cast<WParam>(i),
                               reinterpret_cast<LParam>(&buffer));
            lines.emplace_back(text);
        }
        return lines;
    }
};

TEST_F(KeypadStripTest, TheMenuOpensAndClosesTheWindowWhichShowsTheLinesAsTheKeysGo) {
    shell::KeypadShell& shell = Start();
    Type("12+3=");
    EXPECT_FALSE(Marked());
    Menu(core::kCmdPaperStrip);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Strip()));
    EXPECT_TRUE(Marked());
    EXPECT_EQ(GetFocus(), GetDlgItem(Strip(), resources::kStripLines));
    EXPECT_EQ(Shown(), (Lines{"                   12.  +",
                              "                    3.  =", "                   15.  *"}));
    Rect keypad, strip;
    GetWindowRect(shell.window, &keypad);
    GetWindowRect(Strip(), &strip);
    EXPECT_EQ(strip.top, keypad.top) << "beside the keypad";

    Type("4*2=");
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(Shown().back(), "                    8.  *") << "the newest at the bottom";
    EXPECT_EQ(SendDlgItemMessage(Strip(), resources::kStripLines, LB_GETCURSEL, 0, 0), 5)
        << "with the focus on the lines, the new line is the current one";

    Menu(core::kCmdClearStrip);
    EXPECT_EQ(Shown(), Lines{});
    EXPECT_EQ(core::StripSize(shell.strip), 0u);

    Menu(core::kCmdPaperStrip);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_FALSE(Marked());
    DestroyWindow(shell.window);
    // Closed at the end, as a strip never opened would be: where it stood is what is kept.
    std::string saved = ReadSettings();
    EXPECT_NE(saved.find("[Strip]\nX pos="), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Open="), std::string::npos) << saved;
}

TEST_F(KeypadStripTest, EscClosesTheWindowAndItsButtonsRunTheStripsCommands) {
    shell::KeypadShell& shell = Start();
    Menu(core::kCmdPaperStrip);
    Type("5+");
    ASSERT_EQ(Shown().size(), 1u);
    SendMessage(GetDlgItem(Strip(), core::kCmdClearStrip), BM_CLICK, 0, 0);
    Run();
    EXPECT_EQ(Shown(), Lines{});
    Press(Qt::Key_Escape, Qt::NoModifier, WidgetOf(GetDlgItem(Strip(), resources::kStripLines)));
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(IsWindow(shell.window));
}

TEST_F(KeypadStripTest, AFunctionKeysLongRunLeavesTheNewestLinesTheStripKeeps) {
    shell::KeypadShell& shell = Start();
    shell.strip.line_limit = 4;
    programs::SetKeyName(shell.stored.keys[0], "Count");
    programs::SetKeyProgram(shell.stored.keys[0], "1+2+3+4+5+6=");
    Menu(core::kCmdPaperStrip);
    Type("9+");
    Menu(core::FunctionKeyCommand(1));
    EXPECT_EQ(Shown(), (Lines{"                    4.  +", "                    5.  +",
                              "                    6.  =", "                   30.  *"}));
    Menu(core::kCmdPaperStrip);
    Menu(core::kCmdPaperStrip);
    EXPECT_EQ(Shown().size(), 4u) << "opened again, the window shows the strip as it is";
}

TEST_F(KeypadStripTest, AStripOpenAtTheEndOpensAgainWhereItStood) {
    EXPECT_EQ(ReadSettings(), "");
    shell::KeypadShell& shell = Start();
    DestroyWindow(shell.window);
    EXPECT_EQ(ReadSettings().find("[Strip]"), std::string::npos) << "never opened: not written";

    WriteSettings("[Strip]\nOpen=Yes\nX pos=300\nY pos=200\n");
    shell::TheShell() = shell::KeypadShell{};
    shell::KeypadShell& again = Start();
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(Marked());
    Rect strip;
    GetWindowRect(Strip(), &strip);
    EXPECT_EQ(strip.left, 300);
    EXPECT_EQ(strip.top, 200);
    SetWindowPos(Strip(), HWND_TOP, 310, 210, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    DestroyWindow(again.window);
    EXPECT_NE(ReadSettings().find("[Strip]\nOpen=Yes\nX pos=310\nY pos=210\n"), std::string::npos)
        << ReadSettings();
}

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos)
            return true;
    return false;
}

// Qt's print support is the print module's, loaded when the strip is first printed. This
// suite is a program without the module where it looks: asked to print, it says which file
// it missed and why, and goes on.
TEST_F(KeypadStripTest, PrintSupportIsNotMappedUntilPrintingAndAMissingModuleIsTold) {
    shell::KeypadShell& shell = Start();
    Menu(core::kCmdPaperStrip);
    Type("12+3=");
    EXPECT_FALSE(Mapped("libQt6PrintSupport"));
    const std::string module = platform::PrintModulePath(
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    ASSERT_FALSE(std::filesystem::exists(module));

    Menu(core::kCmdPrintStrip);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "Quorvane: The strip cannot be printed: the print module could not be "
                  "loaded.\n\n" +
                  module + ": cannot open shared object file: No such file or directory"});
    ASSERT_EQ(platform_test::SeenBoxes().size(), 1u);
    EXPECT_EQ(platform_test::SeenBoxes()[0].icon, MB_ICONSTOP);
    EXPECT_TRUE(platform_test::SeenBoxes()[0].owned);
    Type("4=");
    EXPECT_EQ(Shown().size(), 5u) << "the strip goes on";
    EXPECT_TRUE(IsWindow(shell.window));
}

} // namespace
} // namespace shell_test
