// The real keypad window with a kept tape: put back at start-up below the display, saved
// at the end of the run beside the settings file, and removed when the option is turned
// off; and the program sets' Import greyed while the Program-a-Key dialog is open.
#include "core/commands.h"
#include "keypad_box_fixture.h"

#include "platform/window/beep.h"
#include "platform/window/menu.h"
#include "shell/dialog_calls.h"
#include "shell/save_and_quit.h"

#include <algorithm>
#include <sys/stat.h>

namespace shell_test {
namespace {

class KeypadTapeTest : public KeypadBoxTest {
  protected:
    std::string TapePath() const { return (folder_ / "quorvane" / "QUORVANE.TAP").string(); }
    void WriteTape(const std::string& text) const { std::ofstream(TapePath()) << text; }
    std::string ReadTape() const {
        std::ifstream in(TapePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int TapeCount() const {
        return static_cast<int>(
            SendDlgItemMessage(shell::TheShell().window, core::kCmdDisplayTape, CB_GETCOUNT, 0, 0));
    }
    int KeepTapeMarked() const {
        return GetMenuState(shell::TheShell().menu, core::kCmdKeepTape) & MF_CHECKED;
    }
};

int CountKeys(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '='));
}

TEST_F(KeypadTapeTest, AKeptTapeIsPutBackBelowZeroAndSavedWithTheNewResults) {
    WriteSettings("[Tape]\nKeep tape=Yes\n");
    WriteTape("          42.\n         7.5\nnot a number\n          9.\n");
    shell::KeypadShell& shell = Start();
    EXPECT_EQ(KeepTapeMarked(), MF_CHECKED);
    ASSERT_EQ(TapeCount(), 4) << "the damaged line left out, the one after it read";
    EXPECT_EQ(Display(0), "           0.");
    EXPECT_EQ(Display(1), "          42.");
    EXPECT_EQ(Display(2), "         7.5");
    EXPECT_EQ(Display(3), "          9.");

    Type("2+3=");
    DestroyWindow(shell.window);
    EXPECT_EQ(ReadTape(), "           5.\n          42.\n         7.5\n          9.\n");
    std::string settings = ReadSettings();
    EXPECT_EQ(CountKeys(settings), 37);
    EXPECT_NE(settings.find("[Tape]\nKeep tape=Yes\n"), std::string::npos);
}

TEST_F(KeypadTapeTest, ATapeNeverKeptLeavesNoFileAndTheSettingsTheir36Keys) {
    shell::KeypadShell& shell = Start();
    EXPECT_EQ(KeepTapeMarked(), 0);
    Type("2+3=");
    DestroyWindow(shell.window);
    EXPECT_FALSE(std::filesystem::exists(TapePath()));
    EXPECT_EQ(CountKeys(ReadSettings()), 36);
}

TEST_F(KeypadTapeTest, TurningTheOptionOnKeepsTheTapeAndOffRemovesItsFile) {
    shell::KeypadShell& shell = Start();
    Type("6=");
    SendMessage(shell.window, WM_COMMAND, core::kCmdKeepTape, 0);
    Run();
    EXPECT_EQ(KeepTapeMarked(), MF_CHECKED);
    // What the end of a run saves, the run going on afterwards.
    EXPECT_TRUE(shell::SaveSettings(shell).empty());
    EXPECT_EQ(ReadTape(), "           6.\n");

    SendMessage(shell.window, WM_COMMAND, core::kCmdKeepTape, 0);
    Run();
    EXPECT_EQ(KeepTapeMarked(), 0);
    EXPECT_FALSE(std::filesystem::exists(TapePath())) << "removed at once";
    DestroyWindow(shell.window);
    EXPECT_FALSE(std::filesystem::exists(TapePath()));
    EXPECT_NE(ReadSettings().find("[Tape]\nKeep tape=No\n"), std::string::npos);
}

// 10,000 items come back whole; with one more result the oldest is the one left out.
TEST_F(KeypadTapeTest, TheKeptTapeHoldsTheNewest10000Items) {
    WriteSettings("[Tape]\nKeep tape=Yes\n");
    std::string tape;
    for (int i = 0; i < 10000; ++i) {
        std::string number = std::to_string(i % 1000) + ".";
        tape += std::string(13 - number.size(), ' ') + number + "\n";
    }
    WriteTape(tape);
    shell::KeypadShell& shell = Start();
    ASSERT_EQ(TapeCount(), 10001);
    EXPECT_EQ(Display(10000), "         999.");
    Type("1=");
    DestroyWindow(shell.window);
    std::string saved = ReadTape();
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 10000);
    EXPECT_EQ(saved.substr(0, 28), "           1.\n           0.\n");
    EXPECT_EQ(saved.substr(saved.size() - 14), "         998.\n");
}

// What stands at the kept tape's place when the run ends, and the reason the message gives.
struct ForeignTapeCase {
    const char* what;
    void (*make)(const std::string& path);
    const char* reason;
};

void NotesOfTheUsers(const std::string& path) {
    std::ofstream(path) << "shopping:\nmilk\n";
}
void TwoMebibytesOfTape(const std::string& path) {
    std::string line = "          42.\n";
    std::ofstream out(path);
    for (std::size_t size = 0; size <= (2u << 20); size += line.size()) {
        out << line;
    }
}
void NamedPipe(const std::string& path) {
    mkfifo(path.c_str(), 0600);
}

// A file that does not read as a tape, or too large to read, is never replaced nor removed;
// the end of the run names the tape's file, while the settings file is saved as usual.
TEST_F(KeypadTapeTest, AFileThatIsNoTapeIsNeverReplaced) {
    const ForeignTapeCase cases[] = {
        {"a file of other lines", NotesOfTheUsers, "Not a kept tape"},
        {"a file over the bound", TwoMebibytesOfTape, "Larger than 1 MiB"},
        {"a named pipe", NamedPipe, "Not a regular file"},
    };
    for (const ForeignTapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        WriteSettings("[Tape]\nKeep tape=Yes\n");
        shell::KeypadShell& shell = Start();
        c.make(TapePath()); // the file comes after start-up, so the end finds it first
        struct stat before {};
        ASSERT_EQ(lstat(TapePath().c_str(), &before), 0);
        // Turning the option off and on again removes no such file.
        SendMessage(shell.window, WM_COMMAND, core::kCmdKeepTape, 0);
        SendMessage(shell.window, WM_COMMAND, core::kCmdKeepTape, 0);
        Run();
        ASSERT_EQ(KeepTapeMarked(), MF_CHECKED);
        Type("2+3=");
        Type("f");
        DestroyWindow(shell.window);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: The tape could not be saved to " +
                                                       TapePath() + ": " + c.reason + "."});
        struct stat after {};
        ASSERT_EQ(lstat(TapePath().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(CountKeys(ReadSettings()), 37) << "the settings saved all the same";
        EXPECT_EQ(shell.exit_code, 1);
    }
}

// A kept tape too large to read (a sparse file of gigabytes) is told once at start-up: the
// keypad starts with an empty tape, and the file stays as it was at the end.
TEST_F(KeypadTapeTest, AKeptTapeTooLargeToReadIsToldOnceAndLeftAlone) {
    WriteSettings("[Tape]\nKeep tape=Yes\n");
    WriteTape("          42.\n");
    std::filesystem::resize_file(TapePath(), std::uintmax_t{3} << 30);
    shell::KeypadShell& shell = Start();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: The kept tape " + TapePath() +
                                                   " is larger than 1 MiB and was not read. "
                                                   "This session's tape will not be kept."});
    EXPECT_EQ(TapeCount(), 1);
    Type("2+3=");
    DestroyWindow(shell.window);
    EXPECT_EQ(platform_test::SeenBoxes().size(), 1u) << "nothing more at the end";
    EXPECT_EQ(std::filesystem::file_size(TapePath()), std::uintmax_t{3} << 30);
    EXPECT_EQ(CountKeys(ReadSettings()), 37);
    EXPECT_EQ(shell.exit_code, 0);
}

TEST_F(KeypadTapeTest, ImportIsGreyedWhileTheProgramKeyDialogIsOpen) {
    shell::KeypadShell& shell = Start();
    Press(Qt::Key_P);
    Release(Qt::Key_P);
    WindowHandle dialog = shell::ProgramKeyDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessage(shell.window, WM_INITMENU, reinterpret_cast<WParam>(shell.menu), 0);
    EXPECT_EQ(GetMenuState(shell.menu, core::kCmdImportPrograms) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(shell.menu, core::kCmdExportPrograms) & MF_GRAYED, 0);
    unsigned long beeps = BeepCount();
    SendMessage(shell.window, WM_COMMAND, core::kCmdImportPrograms, 0);
    EXPECT_EQ(BeepCount(), beeps + 1) << "refused, with no file dialog";

    SendMessage(dialog, WM_COMMAND, 2, 0); // Cancel
    Run();
    SendMessage(shell.window, WM_INITMENU, reinterpret_cast<WParam>(shell.menu), 0);
    EXPECT_EQ(GetMenuState(shell.menu, core::kCmdImportPrograms) & MF_GRAYED, 0);
}

} // namespace
} // namespace shell_test
