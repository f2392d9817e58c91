// The installation as OK runs it: folder, program, then help file, on real folders.
#include "install/installation.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using platform_test::DriveMapScope;
using platform_test::ScratchFolder;

// Either kind of separator ends the directory, and the separator itself is kept, so a file name
// can be appended directly. A module name without a separator gives an empty directory.
TEST(SourceDirectory, CutAfterTheLastSeparator) {
    struct Case {
        const char* module;
        // The size the function is told, not that of the array below. With 5 there is room for
        // four characters and the terminating zero, so "D:\dist\" is cut to "D:\d".
        int size;
        const char* directory;
    } cases[] = {{"D:\\dist\\install", 260, "D:\\dist\\"},
                 {"C:\\install", 260, "C:\\"},
                 {"/opt/quorvane/dist/install", 260, "/opt/quorvane/dist/"},
                 {"install", 260, ""},
                 {"D:\\dist\\install", 5, "D:\\d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        char directory[260];
        install::SourceDirectory(c.module, directory, c.size);
        EXPECT_STREQ(directory, c.directory);
    }
}

// The installer lives in C:\dist; the target is drive D:.
class Installation : public ::testing::Test {
  protected:
    // Declared first because the members below are built from it in this order; at the end the
    // drive map goes before the folders it names.
    ScratchFolder folder;
    std::string c = folder.MakeFolder("c");
    std::string d = folder.MakeFolder("d");
    DriveMapScope scope{"C=" + c + ";D=" + d + ",network"};
    // Only the directory part matters: no test creates a file named install here.
    std::string module = "C:\\dist\\install";

    // Writes into the real folder behind C:\dist. Tests call it once per file, so making the
    // folder again must do no harm.
    void Ship(const char* name, const std::string& bytes) {
        folder.MakeFolder("c/dist");
        folder.Write("c/dist/" + std::string(name), bytes);
    }
};

TEST_F(Installation, ProgramAndHelpIntoANewFolder) {
    Ship("QUORVANE.EXE", "program");
    Ship("QUORVANE.HLP", "help");
    EXPECT_EQ(install::RunInstallation('D', module.c_str()), install::kInstalled);
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.EXE"), "program");
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.HLP"), "help");
}

TEST_F(Installation, ExistingFolderIsUsedAsItIs) {
    folder.MakeFolder("d/QUORVANE");
    folder.Write("d/QUORVANE/notes.txt", "mine");
    Ship("QUORVANE.EXE", "program");
    Ship("QUORVANE.HLP", "help");
    // The lower-case letter must reach the same drive D: as the upper-case one.
    EXPECT_EQ(install::RunInstallation('d', module.c_str()), install::kInstalled);
    EXPECT_EQ(folder.Read("d/QUORVANE/notes.txt"), "mine");
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.EXE"), "program");
}

// The program is copied first and is not taken back when the help file then fails.
TEST_F(Installation, MissingHelpFileAfterTheProgram) {
    Ship("QUORVANE.EXE", "program");
    EXPECT_EQ(install::RunInstallation('D', module.c_str()), install::kInstallCopyFailed);
    EXPECT_EQ(folder.Read("d/QUORVANE/QUORVANE.EXE"), "program");
    EXPECT_FALSE(folder.Exists("d/QUORVANE/QUORVANE.HLP"));
}

// The folder is made before the first copy, so it remains although the program is missing. That
// failure ends the run: the help file is not copied even though it is there to be copied.
TEST_F(Installation, NoHelpFileWithoutTheProgram) {
    Ship("QUORVANE.HLP", "help");
    EXPECT_EQ(install::RunInstallation('D', module.c_str()), install::kInstallCopyFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("d/QUORVANE")));
    EXPECT_FALSE(folder.Exists("d/QUORVANE/QUORVANE.EXE"));
    EXPECT_FALSE(folder.Exists("d/QUORVANE/QUORVANE.HLP"));
}

// A: is not in the drive map, so the target has no folder behind it.
TEST_F(Installation, UnknownDriveInstallsNothing) {
    Ship("QUORVANE.EXE", "program");
    Ship("QUORVANE.HLP", "help");
    EXPECT_EQ(install::RunInstallation('A', module.c_str()), install::kInstallCopyFailed);
}

// The module path is a real one with forward slashes, in a folder beside those of the two drives;
// only the target goes through the drive map.
TEST_F(Installation, FromARealPathOffTheDrives) {
    folder.MakeFolder("elsewhere");
    folder.Write("elsewhere/QUORVANE.EXE", "program");
    folder.Write("elsewhere/QUORVANE.HLP", "help");
    std::string real_module = folder.Path("elsewhere/install");
    EXPECT_EQ(install::RunInstallation('C', real_module.c_str()), install::kInstalled);
    EXPECT_EQ(folder.Read("c/QUORVANE/QUORVANE.HLP"), "help");
}

} // namespace
