// The settings file at the ends of a run, on the real keypad window: a file that must not
// be written is told once at start-up and left alone; a save that fails is told in a box
// when the user ends the run and on standard error when the session ends it, and the run
// then ends with exit code 1; the session's end and the destruction after it save once.
#include "keypad_box_fixture.h"

#include "shell/save_and_quit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace shell_test {
namespace {

using platform_test::SeenBoxes;

class SettingsEndTest : public KeypadBoxTest {
  protected:
    unsigned SettingsMode() const {
        struct stat info {};
        return stat(SettingsPath().c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
};

TEST_F(SettingsEndTest, AReadOnlyFileIsToldOnceAtStartAndNeverWritten) {
    WriteSettings("; a fixed set of programs\n[Memory]\nMem 1=3\n");
    ASSERT_EQ(chmod(SettingsPath().c_str(), 0444), 0);
    shell::KeypadShell& shell = Start();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: The settings file " + SettingsPath() +
                                                   " is read-only. This session's settings "
                                                   "will not be saved."});
    EXPECT_EQ(shell.calculator.memories.Memory1, 3.0) << "the file is read all the same";
    Type("7of");
    DestroyWindow(shell.window);
    EXPECT_EQ(SeenBoxes().size(), 1u) << "nothing more at the end";
    EXPECT_EQ(ReadSettings(), "; a fixed set of programs\n[Memory]\nMem 1=3\n");
    EXPECT_EQ(SettingsMode(), 0444u);
    EXPECT_EQ(shell.exit_code, 0);
}

// A settings file too large to be read (a sparse file of gigabytes) is told once at
// start-up, the run goes on from the defaults, and the file is not saved over at the end.
TEST_F(SettingsEndTest, AFileTooLargeToReadIsToldOnceAtStartAndNeverWritten) {
    WriteSettings("[Memory]\nMem 1=3\n");
    std::filesystem::resize_file(SettingsPath(), std::uintmax_t{3} << 30);
    shell::KeypadShell& shell = Start();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: The settings file " + SettingsPath() +
                                                   " is larger than 1 MiB and was not read. "
                                                   "This session's settings will not be saved."});
    EXPECT_EQ(shell.calculator.memories.Memory1, 0.0) << "the defaults";
    Type("7o");
    DestroyWindow(shell.window);
    EXPECT_EQ(SeenBoxes().size(), 1u) << "nothing more at the end";
    EXPECT_EQ(std::filesystem::file_size(SettingsPath()), std::uintmax_t{3} << 30);
    EXPECT_EQ(shell.exit_code, 0);
}

// How a save can fail unforeseen, made after start-up; the reason the message gives.
struct FailedSaveCase {
    const char* what;
    void (*make)(const std::string& settings_path);
    const char* reason;
};

void FolderAtThePath(const std::string& path) {
    std::filesystem::create_directories(path);
}
void FileInPlaceOfTheFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder.string()) << "a file";
}

TEST_F(SettingsEndTest, AFailedSaveIsToldAndTheRunEndsWithExitCodeOne) {
    const FailedSaveCase cases[] = {
        {"the file's place is a folder", FolderAtThePath, "Is a directory"},
        {"the folder is a file", FileInPlaceOfTheFolder, "Not a directory"},
    };
    for (shell::EndOfRun end : {shell::EndOfRun::User, shell::EndOfRun::Session}) {
        for (const FailedSaveCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (end == shell::EndOfRun::User ? ", Off" : ", SIGTERM"));
            TearDown();
            SetUp();
            shell::KeypadShell& shell = Start();
            ASSERT_TRUE(SeenBoxes().empty());
            c.make(SettingsPath());
            testing::internal::CaptureStderr();
            if (end == shell::EndOfRun::User) {
                Type("f"); // Off: the loop ends, and the window's destruction saves
                DestroyWindow(shell.window);
            } else {
                SendMessage(shell.window, WM_QUERYENDSESSION, 0, 0);
                DestroyWindow(shell.window);
            }
            std::string error_output = testing::internal::GetCapturedStderr();
            std::string text =
                "The settings could not be saved to " + SettingsPath() + ": " + c.reason + ".";
            if (end == shell::EndOfRun::User) {
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: " + text});
                EXPECT_EQ(error_output.find("could not be saved"), std::string::npos);
            } else {
                EXPECT_TRUE(SeenBoxes().empty()) << "no box holds up a logout";
                // (The offscreen platform has things of its own to say there too.)
                EXPECT_NE(error_output.find(text + "\n"), std::string::npos) << error_output;
            }
            EXPECT_EQ(shell.exit_code, 1);
        }
    }
}

// The disk refuses the new text half-way (the file size limit stands for a full disk): the
// close command tells it, and the old file stays whole.
TEST_F(SettingsEndTest, ADiskThatTakesOnlyPartOfTheFileIsToldAtTheCloseCommand) {
    std::string old_text = "[Memory]\nMem 1=3\n; " + std::string(200, 'x') + "\n";
    WriteSettings(old_text);
    shell::KeypadShell& shell = Start();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SendMessage(shell.window, WM_CLOSE, 0, 0);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(IsWindow(shell.window));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane: The settings could not be saved to " +
                                                   SettingsPath() + ": File too large."});
    EXPECT_EQ(ReadSettings(), old_text);
    EXPECT_EQ(shell.exit_code, 1);
}

} // namespace
} // namespace shell_test
