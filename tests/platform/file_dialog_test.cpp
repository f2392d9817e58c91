// The file dialog as the menus open it: in the folder asked for, with the name offered
// (a file to save) or an empty name field (a folder to open from).
#include "platform/desktop/file_dialog.h"

#include "tests/platform/scratch_folder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Opened {
    std::string folder;
    std::string name_field;
};

// Runs the dialog for path, reads what it shows once it is up, and cancels it.
Opened OpenAndCancel(const std::string& path, bool saving) {
    Opened opened;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            opened.folder = dialog->directory().absolutePath().toStdString();
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                opened.name_field = field->text().toStdString();
            dialog->reject();
        }
    });
    platform::FileChoice choice;
    choice.title = "Import programs";
    choice.path = path;
    EXPECT_FALSE(saving ? platform::ChooseFileToSave(choice) : platform::ChooseFileToOpen(choice));
    EXPECT_EQ(choice.path, path); // Cancel leaves it
    return opened;
}

TEST(FileDialogTest, OpensInTheFolderWithTheNameOfferedOrNone) {
    platform_test::ScratchFolder scratch;
    const std::string folder = scratch.MakeFolder("sets");
    const std::string home = QDir::homePath().toStdString();
    const struct {
        std::string path;
        bool saving;
        std::string folder;
        std::string name_field;
    } cases[] = {
        {folder + "/", false, folder, ""},
        {folder, false, folder, ""},
        {"", false, home, ""},
        {folder + "/programs.ini", true, folder, "programs.ini"},
        {"programs.ini", true, home, "programs.ini"},
        {folder + "/", true, folder, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Opened opened = OpenAndCancel(c.path, c.saving);
        EXPECT_EQ(opened.folder, c.folder);
        EXPECT_EQ(opened.name_field, c.name_field);
    }
}

} // namespace
