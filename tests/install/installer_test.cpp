// The installer's window on the offscreen desktop, with drive maps of real folders: the
// drive box, the default and picked drive, OK and Cancel, and the boxes they show.
#include "install/installer.h"

#include "install/installer_texts.h"
#include "platform/base/key_input.h"
#include "platform/desktop/msgbox.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/platform/box_answerer.h"
#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform_test::DriveMapScope;
using platform_test::ScratchFolder;
using platform_test::SeenBoxes;

// Reads a control's text through its window, up to 63 characters and the terminating zero. The
// buffer starts zeroed, so a control that writes nothing gives an empty string.
std::string ControlText(platform::WindowHandle window, int id) {
    char text[64] = {};
    platform::SendDlgItemMessage(window, id, platform::WM_GETTEXT, sizeof text,
                                 reinterpret_cast<platform::LParam>(text));
    return text;
}

// Joins the entries of the drive box in list order without a separator; the brackets around each
// entry, as in "[-C-][-D-]", keep them apart.
std::string DriveBoxEntries(platform::WindowHandle window) {
    std::string entries;
    platform::LResult count = platform::SendDlgItemMessage(window, resources::kInstallDriveBox,
                                                           platform::CB_GETCOUNT, 0, 0);
    for (platform::LResult n = 0; n < count; ++n) {
        char text[16] = {};
        // The message's first parameter is taken by the entry's index, so the buffer's size
        // travels with its address in this structure.
        platform::TextBuffer buffer{text, sizeof text};
        platform::SendDlgItemMessage(window, resources::kInstallDriveBox, platform::CB_GETLBTEXT,
                                     static_cast<platform::WParam>(n),
                                     reinterpret_cast<platform::LParam>(&buffer));
        entries += text;
    }
    return entries;
}

// Takes what is queued (the quit message of a destroyed window included); 1 when the
// quit message was among it.
int DrainQueue() {
    int quit = 0;
    platform::Message message;
    // The 1 removes each message from the queue as it is read; without that the loop would see the
    // same message again and not end.
    while (platform::PeekMessage(&message, 1)) {
        // The quit message is only noted, since it belongs to no window that could be given it.
        if (message.message == platform::WM_QUIT) {
            quit = 1;
        } else {
            platform::TranslateMessage(&message);
            platform::DispatchMessage(&message);
        }
    }
    return quit;
}

// The installer started from C:\dist with a drive map of real folders.
class InstallerWindow : public ::testing::Test {
  protected:
    // Declared before the scope, so it outlives the drive map that points into it.
    ScratchFolder folder;
    // Held by pointer so that Start can replace the map several times within one test.
    std::unique_ptr<DriveMapScope> scope;
    platform::WindowHandle window = nullptr;

    // Starts the installer on a given map and boot drive. A test may call it again once the
    // earlier window is destroyed. The assertion at its end leaves only this function, not the
    // test that called it.
    void Start(const std::string& map, const char* boot = "C") {
        scope.reset(); // the environment of the last start back first
        scope = std::make_unique<DriveMapScope>(map, boot);
        // Must come before the start, because the warning about too many drives is shown during it
        // and has to be counted.
        platform_test::ForgetSeenBoxes();
        window = install::StartInstaller();
        ASSERT_NE(window, nullptr);
    }
    // OK, Cancel and close destroy the window themselves, so it is destroyed here only if it still
    // exists. Draining afterwards keeps a left-over quit message from reaching the next test.
    void TearDown() override {
        if (platform::IsWindow(window)) {
            platform::DestroyWindow(window);
        }
        DrainQueue();
    }
    std::string Drive(const char* name) { return folder.MakeFolder(name); }
    void Command(unsigned id) { platform::SendMessage(window, platform::WM_COMMAND, id, 0); }
    platform::WindowHandle DriveBox() {
        return platform::GetDlgItem(window, resources::kInstallDriveBox);
    }
    // Sends the key straight to the target, past the queue, so no character message is made from
    // it. Tests that type text therefore send WM_CHAR themselves.
    void Key(platform::WindowHandle target, std::uint16_t key) {
        platform::SendMessage(target, platform::WM_KEYDOWN, key, platform::MakeKeyLParam(0, 0));
        platform::SendMessage(target, platform::WM_KEYUP, key, platform::MakeKeyLParam(0, 0));
    }
};

// The third map has ten drives that qualify, as F is removable, and gives no warning. The fourth
// adds N as the eleventh: the list stays the same and the warning appears.
TEST_F(InstallerWindow, DriveBoxFromDrivesOfMixedTypes) {
    std::string d = Drive("d");
    struct Case {
        std::string map;
        const char* entries;
        int warned;
    } cases[] = {
        {"A=" + d + ",removable;B=" + d + ",removable", "", 0},
        {"A=" + d + ",removable;C=" + d + ";E=" + d + ",network;G=" + d + ",removable;H=" + d,
         "[-C-][-E-][-H-]", 0},
        {"C=" + d + ";D=" + d + ",network;E=" + d + ";F=" + d + ",removable;G=" + d + ";H=" + d +
             ",network;I=" + d + ";J=" + d + ";K=" + d + ",network;L=" + d + ";M=" + d,
         "[-C-][-D-][-E-][-G-][-H-][-I-][-J-][-K-][-L-][-M-]", 0},
        {"C=" + d + ";D=" + d + ",network;E=" + d + ";F=" + d + ",removable;G=" + d + ";H=" + d +
             ",network;I=" + d + ";J=" + d + ";K=" + d + ",network;L=" + d + ";M=" + d + ";N=" + d +
             ",network",
         "[-C-][-D-][-E-][-G-][-H-][-I-][-J-][-K-][-L-][-M-]", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Start(c.map);
        EXPECT_EQ(DriveBoxEntries(window), c.entries);
        // The box shows the boot drive as text without having any entry selected. This holds even
        // for the first map, where the list is empty and C: is not mapped at all.
        EXPECT_EQ(platform::SendDlgItemMessage(window, resources::kInstallDriveBox,
                                               platform::CB_GETCURSEL, 0, 0),
                  platform::CB_ERR);
        EXPECT_EQ(ControlText(window, resources::kInstallDriveBox), "[-C-]");
        EXPECT_EQ(ControlText(window, resources::kInstallDirectory), "C:\\QUORVANE");
        // The flag doubles as the expected number of boxes. This has to be an assertion, because
        // the first box is read right after it.
        ASSERT_EQ(SeenBoxes().size(), static_cast<std::size_t>(c.warned));
        if (c.warned) {
            EXPECT_EQ(SeenBoxes()[0].text, "This program only allows Quorvane to be installed\n"
                                           " on the first 10 fixed devices");
            EXPECT_EQ(SeenBoxes()[0].caption, "Warning");
            EXPECT_EQ(SeenBoxes()[0].icon, platform::MB_ICONINFORMATION);
            EXPECT_FALSE(SeenBoxes()[0].owned);
        }
        // The next Start overwrites the handle, so TearDown would reach only the last window; each
        // one is ended here, along with its quit message.
        platform::DestroyWindow(window);
        DrainQueue();
    }
}

TEST_F(InstallerWindow, PlacedTopmostRightOfTheMiddle) {
    Start("C=" + Drive("c"));
    platform::Rect screen;
    platform::Rect placed;
    ASSERT_TRUE(platform::GetWindowRect(platform::GetDesktopWindow(), &screen));
    ASSERT_TRUE(platform::GetWindowRect(window, &placed));
    // The left edge lies 126 pixels left of the middle and the top a third of the way down: on a
    // screen of 800 by 600 that is 274 and 200.
    EXPECT_EQ(placed.left, (screen.right - screen.left) / 2 - 126);
    EXPECT_EQ(placed.top, (screen.bottom - screen.top) / 3);
    EXPECT_TRUE(platform::IsTopmost(window));
}

// A: is removable and so missing from the list, yet as the boot drive it is the default target in
// both the box text and the directory line.
TEST_F(InstallerWindow, FloppyBootInstallsOntoTheUnlistedBootDrive) {
    std::string a = Drive("a");
    Start("A=" + a + ",removable;C=" + Drive("c") + ";D=" + Drive("d") + ",network", "A");
    folder.MakeFolder("c/dist");
    EXPECT_EQ(DriveBoxEntries(window), "[-C-][-D-]");
    EXPECT_EQ(ControlText(window, resources::kInstallDriveBox), "[-A-]");
    EXPECT_EQ(ControlText(window, resources::kInstallDirectory), "A:\\QUORVANE");
}

// Down in the drive box picks the next entry, as the user does; typing, even the text
// of another entry and Enter after it, changes nothing.
TEST_F(InstallerWindow, OnlyPickingAnEntryChangesTheTarget) {
    Start("C=" + Drive("c") + ";D=" + Drive("d") + ",network;E=" + Drive("e"));
    // The edit field is a child window of the drive box. Typing goes to it, while the arrow keys
    // further down go to the box itself.
    platform::WindowHandle edit = platform::GetDlgItem(DriveBox(), platform::COMBO_EDIT_ID);
    ASSERT_NE(edit, nullptr);
    // Five backspaces remove the five characters of "[-C-]".
    for (int n = 0; n < 5; ++n) {
        Key(edit, platform::VK_BACK);
    }
    for (char c : std::string("[-E-]")) {
        platform::SendMessage(edit, platform::WM_CHAR, static_cast<unsigned char>(c),
                              platform::MakeKeyLParam(0, static_cast<unsigned char>(c)));
    }
    Key(edit, platform::VK_RETURN); // nor does Enter on that text
    // The typed text stays visible, so for the moment the box says E while the target and the
    // directory line still say C.
    EXPECT_EQ(ControlText(window, resources::kInstallDriveBox), "[-E-]");
    EXPECT_EQ(install::TheInstaller().target_drive, 'C');
    EXPECT_EQ(ControlText(window, resources::kInstallDirectory), "C:\\QUORVANE");

    // With nothing selected, the first Down lands on the first entry, C, and the second on D. The
    // text typed before does not count as a position in the list.
    Key(DriveBox(), platform::VK_DOWN);
    Key(DriveBox(), platform::VK_DOWN);
    EXPECT_EQ(install::TheInstaller().target_drive, 'D');
    EXPECT_EQ(ControlText(window, resources::kInstallDirectory), "D:\\QUORVANE");
    Key(DriveBox(), platform::VK_UP);
    EXPECT_EQ(install::TheInstaller().target_drive, 'C');
    EXPECT_EQ(ControlText(window, resources::kInstallDirectory), "C:\\QUORVANE");
}

// Adds what a run of OK needs: a source folder, files in it and the button. The maps given to it
// must place C: on the scratch folder "c", because the files are shipped below that folder.
class InstallerOk : public InstallerWindow {
  protected:
    // The installer as if started from C:\dist, with what it ships beside it.
    void StartFromDist(const std::string& map, const char* boot = "C") {
        Start(map, boot);
        folder.MakeFolder("c/dist");
        // Set after the start and before OK, so that the installation looks for its files in the
        // folder that Ship fills.
        std::snprintf(install::TheInstaller().module_file_name,
                      sizeof install::TheInstaller().module_file_name, "C:\\dist\\install");
    }
    // Needs the folder made by StartFromDist, so it is called after that.
    void Ship(const char* name, const std::string& bytes) {
        folder.Write("c/dist/" + std::string(name), bytes);
    }
    // OK as the user presses it: the button's click.
    void PressOk() {
        // The click makes the button itself send its command to the window, so the button's own
        // part is tested too.
        platform::SendDlgItemMessage(window, platform::IDOK, platform::BM_CLICK, 0, 0);
    }
};

TEST_F(InstallerOk, InstallsOntoThePickedDriveAndCloses) {
    StartFromDist("C=" + Drive("c") + ";D=" + Drive("d") + ",network");
    Ship("QUORVANE.EXE", platform_test::PatternBytes(70000));
    Ship("QUORVANE.HLP", "help");
    // Two presses are needed to reach D, as the first selects C.
    Key(DriveBox(), platform::VK_DOWN);
    Key(DriveBox(), platform::VK_DOWN);
    PressOk();
    EXPECT_FALSE(platform::IsWindow(window));
    // Destroying the window must also post the quit message, or the installer's message loop would
    // go on without a window.
    EXPECT_EQ(DrainQueue(), 1);
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.EXE"), platform_test::PatternBytes(70000));
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.HLP"), "help");
    // The default drive C: holds the source files but must receive nothing once D: is picked.
    EXPECT_FALSE(folder.Exists("c/QUORVANE"));
    EXPECT_TRUE(SeenBoxes().empty());
}

// No entry is picked, so the target is still the boot drive set at the start, although the list
// does not offer it. The source stays on C:, which shows that source and target drive are
// independent.
TEST_F(InstallerOk, FloppyBootWithoutPickingInstallsOntoA) {
    StartFromDist("A=" + Drive("a") + ",removable;C=" + Drive("c"), "A");
    Ship("QUORVANE.EXE", "program");
    Ship("QUORVANE.HLP", "help");
    PressOk();
    EXPECT_EQ(folder.Read("a/QUORVANE/QUORVANE.EXE"), "program");
    EXPECT_EQ(folder.Read("a/QUORVANE/QUORVANE.HLP"), "help");
}

// A failed copy closes the window just as a successful one does, so there is no second try from
// the same window. The program copied before the failure stays.
TEST_F(InstallerOk, MissingHelpFileIsReportedAndTheWindowCloses) {
    StartFromDist("C=" + Drive("c"));
    Ship("QUORVANE.EXE", "program");
    PressOk();
    EXPECT_FALSE(platform::IsWindow(window));
    EXPECT_EQ(folder.Read("c/QUORVANE/QUORVANE.EXE"), "program");
    EXPECT_FALSE(folder.Exists("c/QUORVANE/QUORVANE.HLP"));
    ASSERT_EQ(SeenBoxes().size(), 1u);
    EXPECT_EQ(SeenBoxes()[0].text, "Error in copying files");
    EXPECT_EQ(SeenBoxes()[0].caption, platform::kDefaultMessageBoxCaption);
    EXPECT_EQ(SeenBoxes()[0].icon, platform::MB_ICONSTOP);
    EXPECT_FALSE(SeenBoxes()[0].owned);
}

// A file in the place of the QUORVANE folder refuses every file, root included.
TEST_F(InstallerOk, UnwritableTargetReportsOnceAndCopiesNoHelp) {
    StartFromDist("C=" + Drive("c"));
    Ship("QUORVANE.EXE", "program");
    Ship("QUORVANE.HLP", "help");
    folder.Write("c/QUORVANE", "a file");
    PressOk();
    EXPECT_FALSE(platform::IsWindow(window));
    EXPECT_EQ(folder.Read("c/QUORVANE"), "a file");
    ASSERT_EQ(SeenBoxes().size(), 1u);
    EXPECT_EQ(SeenBoxes()[0].text, "Error in copying files");
}

// Both ways out run in one scratch folder, so the final check in the second round would also find
// anything the first had left.
TEST_F(InstallerOk, CancelAndCloseInstallNothing) {
    for (unsigned message : {platform::WM_COMMAND, platform::WM_CLOSE}) {
        StartFromDist("C=" + Drive("c"));
        Ship("QUORVANE.EXE", "program");
        Ship("QUORVANE.HLP", "help");
        // IDCANCEL goes along only with the command message; the close message carries no value.
        platform::SendMessage(window, message,
                              message == platform::WM_COMMAND ? platform::IDCANCEL : 0, 0);
        EXPECT_FALSE(platform::IsWindow(window));
        // Draining also removes this round's quit message, so the next round's 1 can come only
        // from its own window.
        EXPECT_EQ(DrainQueue(), 1);
        EXPECT_FALSE(folder.Exists("c/QUORVANE"));
    }
}

} // namespace
