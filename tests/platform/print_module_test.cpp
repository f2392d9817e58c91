// Printing through the print module: found where the build tree keeps it beside the
// calculator, printing a PDF file from its dialog, and refused with the file's path and
// the reason when it is missing, is no module or is built for another Qt.
#include "platform/desktop/print_text.h"
#include "scratch_folder.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace platform_test {
namespace {

namespace fs = std::filesystem;
using platform::PrintResult;

const std::vector<std::string> kLines = {"                   12.  +", "                   15.  *"};

platform::PrintRequest Request() {
    platform::PrintRequest request;
    request.caption = "Print strip";
    request.title = "Paper strip";
    request.lines = &kLines;
    return request;
}

TEST(PrintModuleTest, TheBuildTreeKeepsTheModuleWhereTheCalculatorLooks) {
    EXPECT_EQ(fs::path(platform::PrintModulePath(QUORVANE_CALCULATOR_DIR)),
              fs::path(QUORVANE_PRINT_MODULE));
}

// The dialog is answered as a user choosing Print to File would.
TEST(PrintModuleTest, PrintsThroughTheModulesDialogIntoAPdfFile) {
    ScratchFolder folder;
    const QString pdf = QString::fromStdString(folder.Path("strip.pdf"));
    QString caption;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            answer.stop();
            caption = dialog->windowTitle();
            // Without a print system, the dialog's one printer is Print to File.
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(file, nullptr);
            file->setText(pdf);
            dialog->accept();
        }
    });
    answer.start(10);
    std::string problem;
    EXPECT_EQ(platform::PrintLinesFor(QUORVANE_CALCULATOR_DIR, Request(), problem),
              PrintResult::Printed)
        << problem;
    EXPECT_EQ(caption, QStringLiteral("Print strip"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
}

// A copy of the program away from its module (as the installer makes) takes the packaged
// module when there is one; the module beside a program always comes first.
TEST(PrintModuleTest, AProgramWithoutAModuleBesideItTakesThePackagedOne) {
    ScratchFolder folder;
    const std::string bin = folder.MakeFolder("bin");
    const std::string beside = platform::PrintModulePath(bin);
    const std::string packaged =
        (fs::path(folder.Root()) / "usr-lib" / "quorvane-print.so").string();
    EXPECT_EQ(platform::PrintModuleFile(bin, packaged), beside) << "neither there";
    folder.MakeFolder("usr-lib");
    folder.Write("usr-lib/quorvane-print.so", "");
    EXPECT_EQ(platform::PrintModuleFile(bin, packaged), packaged);
    fs::create_directories(fs::path(beside).parent_path());
    folder.Write(fs::relative(beside, folder.Root()).string(), "");
    EXPECT_EQ(platform::PrintModuleFile(bin, packaged), beside);
    EXPECT_EQ(fs::path(platform::PackagedPrintModule()).parent_path(), "/usr/lib/quorvane/modules");
}

TEST(PrintModuleTest, AModuleThatCannotBeLoadedIsNamedWithTheReason) {
    struct Case {
        const char* what;
        const char* module; // copied to where the lookup goes, or null for none
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "No such file or directory"},
        {"not a module", "", "file too short"},
        {"another Qt", QUORVANE_FOREIGN_PRINT_MODULE, "it was built for Qt 7."},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string bin = folder.MakeFolder("bin");
        const std::string path = platform::PrintModulePath(bin);
        if (c.module) {
            fs::create_directories(fs::path(path).parent_path());
            if (*c.module)
                fs::copy_file(c.module, path);
            else
                folder.Write(fs::relative(path, folder.Root()).string(), "");
        }
        std::string problem;
        EXPECT_EQ(platform::PrintLinesFor(bin, Request(), problem), PrintResult::Unavailable)
            << c.what;
        EXPECT_EQ(problem.rfind(path + ": ", 0), 0u) << c.what << ": " << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
}

} // namespace
} // namespace platform_test
