// The About box on the offscreen platform, driven through real Qt input: where it opens,
// what it shows, its grey, the doubled icon in its frame, and OK as the only way out.
#include "info/about_box.h"

#include "platform/system/drives.h"
#include "platform/window/dialog_units.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/program_resources.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"
#include "tests/platform/small_volume.h"

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

const QColor kGrey(192, 192, 192);

WindowHandle MakeOwner() {
    static const bool registered = [] {
        WindowClass owner_class;
        owner_class.proc = DefWindowProc;
        owner_class.name = "AboutBoxTestOwner";
        return RegisterClass(&owner_class) == 1;
    }();
    (void)registered;
    WindowHandle owner = CreateWindow("AboutBoxTestOwner", "owner", WS_POPUP | WS_CAPTION, 30, 50,
                                      500, 300, nullptr, 0);
    ShowWindow(owner, SW_SHOWNORMAL);
    return owner;
}

WindowHandle OpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == "About Quorvane")
            return WindowOf(widget);
    return nullptr;
}

std::string Text(WindowHandle box, int id) {
    char text[128] = {};
    SendMessage(GetDlgItem(box, id), WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
    return text;
}

// Runs the box; look runs inside its modal loop once it is shown, then OK is clicked
// unless look already ended it.
int RunBoxAndLook(WindowHandle owner, const std::function<void(WindowHandle)>& look) {
    QTimer::singleShot(0, [&] {
        WindowHandle box = nullptr;
        (void)QTest::qWaitFor([&] { return (box = OpenBox()) != nullptr; });
        ASSERT_NE(box, nullptr);
        QTest::qWait(20); // the first paint resizes the icon frame
        look(box);
        if (IsWindow(box) && OpenBox() == box)
            QTest::mouseClick(WidgetOf(GetDlgItem(box, IDOK)), Qt::LeftButton);
    });
    return info::RunAboutBox(owner);
}

class AboutBoxTest : public testing::Test {
  protected:
    void SetUp() override { owner_ = MakeOwner(); }
    void TearDown() override { DestroyWindow(owner_); }
    WindowHandle owner_ = nullptr;
};

TEST_F(AboutBoxTest, OpensAt80By40UnitsFromTheOwnersClientArea) {
    const DialogTemplate* about = FindDialogTemplate(resources::kAboutDialog);
    FontHandle font = MakeDialogFont(about);
    QPoint expected =
        ClientWidgetOf(owner_)->mapToGlobal(QPoint(0, 0)) + DialogUnitsOf(font).Point(80, 40);
    DeleteObject(font);
    RunBoxAndLook(owner_, [&](WindowHandle box) { EXPECT_EQ(WidgetOf(box)->pos(), expected); });
}

TEST_F(AboutBoxTest, ShowsTheMachineFactsOfTheCurrentDrive) {
    // A drive map of the platform's own: the current directory lies on drive F:.
    char folder[] = "/tmp/quorvane-about-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string map = std::string("C=/;F=") + folder;
    setenv("QUORVANE_DRIVES", map.c_str(), 1);
    LoadDrives();
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    RunBoxAndLook(owner_, [&](WindowHandle box) {
        EXPECT_TRUE(QRegularExpression("^[0-9]+ k free$")
                        .match(QString::fromStdString(Text(box, resources::kAboutMemory)))
                        .hasMatch());
        EXPECT_EQ(Text(box, resources::kAboutCoprocessor), "Present"); // every machine we build on
        EXPECT_TRUE(QRegularExpression("^F: [0-9]+ k free, ([0-9]|[1-9][0-9]|100)% free$")
                        .match(QString::fromStdString(Text(box, resources::kAboutDisk)))
                        .hasMatch())
            << Text(box, resources::kAboutDisk);
    });
    ASSERT_EQ(chdir(previous), 0);
    unsetenv("QUORVANE_DRIVES");
    LoadDrives();
    rmdir(folder);
}

// Started from a folder that no drive holds, the box names the boot drive, C:, and shows
// the figures of C:'s own volume (256 k, all free), not those of the folder's.
TEST_F(AboutBoxTest, TheDiskLineShowsTheFiguresOfTheDriveItNames) {
    platform_test::ScratchFolder drive;
    platform_test::SmallVolume volume(drive.Root(), "256k");
    if (!volume.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs volume is not permitted here";
    }
    platform_test::ScratchFolder elsewhere;
    platform_test::DriveMapScope drives("C=" + drive.Root());
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(elsewhere.Root().c_str()), 0);
    RunBoxAndLook(owner_, [&](WindowHandle box) {
        EXPECT_EQ(Text(box, resources::kAboutDisk), "C: 256 k free, 100% free");
    });
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(AboutBoxTest, GreyBoxAndLabels) {
    RunBoxAndLook(owner_, [&](WindowHandle box) {
        QImage image = ClientWidgetOf(box)->grab().toImage();
        // Between the icon frame and the labels, and the right end of a value label.
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), kGrey);
        QWidget* memory = WidgetOf(GetDlgItem(box, resources::kAboutMemory));
        QImage label = memory->grab().toImage();
        EXPECT_EQ(label.pixelColor(label.width() - 2, label.height() / 2), kGrey);
    });
}

TEST_F(AboutBoxTest, IconDoubledInItsFrame) {
    RunBoxAndLook(owner_, [&](WindowHandle box) {
        QWidget* frame = WidgetOf(GetDlgItem(box, resources::kAboutIconFrame));
        int cx = GetSystemMetrics(SM_CXICON);
        int cy = GetSystemMetrics(SM_CYICON);
        ASSERT_EQ(frame->size(), QSize(2 * cx + 6, 2 * cy + 6)); // 70 x 70 for 32 x 32
        QImage drawn = frame->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(drawn.pixelColor(2 * cx + 1, 2 * cy + 1), QColor(Qt::black));
        EXPECT_EQ(drawn.pixelColor(2 * cx + 2, cy), kGrey); // the margin beyond the frame
        EXPECT_EQ(drawn.pixelColor(2 * cx + 5, 2 * cy + 5), kGrey);
        QImage icon = LoadIcon(resources::kProgramIcon)->pixmap.toImage();
        int differing = 0;
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x) {
                QColor pixel = icon.pixelColor(x, y);
                QColor expected = pixel.alpha() == 0 ? kGrey : QColor(pixel.rgb());
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        differing += drawn.pixelColor(1 + 2 * x + dx, 1 + 2 * y + dy) != expected;
            }
        EXPECT_EQ(differing, 0);
    });
}

TEST_F(AboutBoxTest, OnlyOkEndsTheBox) {
    int still_open = 0;
    int result = RunBoxAndLook(owner_, [&](WindowHandle box) {
        QTest::keyClick(WidgetOf(GetDlgItem(box, IDOK)), Qt::Key_Escape);
        QTest::qWait(20);
        WidgetOf(box)->close(); // the desktop's close button
        QTest::qWait(20);
        still_open = OpenBox() == box;
        QTest::mouseClick(WidgetOf(GetDlgItem(box, IDOK)), Qt::LeftButton);
    });
    EXPECT_EQ(still_open, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(OpenBox(), nullptr);
}

} // namespace
