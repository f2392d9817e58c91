#include "platform/desktop/help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace platform;

// The help viewer's window, when it is shown.
QWidget* ShownViewer() {
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->findChild<QTextBrowser*>())
            return window;
    return nullptr;
}

QString ShownText() {
    QWidget* viewer = ShownViewer();
    return viewer ? viewer->findChild<QTextBrowser*>()->toPlainText() : QString();
}

void Write(const QString& path, const char* html) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
}

constexpr const char* kFixture = R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<title>Fixture Help</title></head><body><h1>Fixture</h1>
<p><a href="#second">To the second topic</a> <a href="other.html">Other page</a></p>
<p>First topic: 2 + 3 = 5 &mdash; caf&eacute; &#8364;</p>
<h2 id="second">Second topic</h2></body></html>)";

class HelpTest : public testing::Test {
  protected:
    void TearDown() override {
        WinHelp(nullptr, "QUORVANE.HLP", HELP_QUIT, 0);
        ASSERT_EQ(ShownViewer(), nullptr);
    }
    QTemporaryDir folder;
};

// Any HTML help file is shown whole, with its title, and its links lead on.
TEST_F(HelpTest, ContentsShowTheFile) {
    const QString path = folder.filePath("FIXTURE.HLP");
    Write(path, kFixture);
    Write(folder.filePath("other.html"), "<html><body>The other page</body></html>");
    ASSERT_EQ(WinHelp(nullptr, path.toUtf8().constData(), HELP_INDEX, 0), 1);
    QWidget* viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Fixture Help");
    EXPECT_TRUE(ShownText().contains(QString::fromUtf8("2 + 3 = 5 \u2014 caf\u00e9 \u20ac")));

    auto* browser = viewer->findChild<QTextBrowser*>();
    emit browser->anchorClicked(QUrl("other.html"));
    EXPECT_EQ(ShownText(), "The other page");
    emit browser->anchorClicked(QUrl("https://example.invalid/"));
    EXPECT_EQ(ShownText(), "The other page"); // never leaves the help
    browser->backward();
    EXPECT_TRUE(ShownText().contains("First topic"));
}

// A bare name is the file beside the program.
TEST_F(HelpTest, BareNameIsBesideTheProgram) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("HELPTEST.HLP");
    Write(beside, kFixture);
    EXPECT_EQ(WinHelp(nullptr, "HELPTEST.HLP", HELP_INDEX, 0), 1);
    EXPECT_TRUE(ShownText().contains("First topic"));
    QFile::remove(beside);
}

// A missing file fails and leaves the viewer as it was: closed, or on its page.
TEST_F(HelpTest, MissingFileFails) {
    EXPECT_EQ(WinHelp(nullptr, "NOSUCH.HLP", HELP_INDEX, 0), 0);
    EXPECT_EQ(ShownViewer(), nullptr);
    EXPECT_EQ(WinHelp(nullptr, folder.path().toUtf8().constData(), HELP_INDEX, 0), 0);
    EXPECT_EQ(WinHelp(nullptr, "", HELP_INDEX, 0), 0);
    const QString path = folder.filePath("FIXTURE.HLP");
    Write(path, kFixture);
    ASSERT_EQ(WinHelp(nullptr, path.toUtf8().constData(), HELP_INDEX, 0), 1);
    EXPECT_EQ(WinHelp(nullptr, "NOSUCH.HLP", HELP_INDEX, 0), 0);
    EXPECT_TRUE(ShownText().contains("First topic"));
    EXPECT_EQ(WinHelp(nullptr, "NOSUCH.HLP", 1, 0), 0); // a command the engine lacks
}

// Help on using help is the viewer's own page, whatever file it names.
TEST_F(HelpTest, UsingHelpIsBuiltIn) {
    for (unsigned command : {HELP_HELPONHELP, HELP_INDEX}) {
        ASSERT_EQ(WinHelp(nullptr, "\\WINDOWS\\WINHELP.HLP", command, 0), 1);
        ASSERT_NE(ShownViewer(), nullptr);
        EXPECT_EQ(ShownViewer()->windowTitle(), "Using Help");
        EXPECT_TRUE(ShownText().contains("Back returns to the topic you came from"));
        WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    }
}

// Quit closes the viewer; the next request opens it anew. Quit without a viewer is fine.
TEST_F(HelpTest, QuitClosesTheViewer) {
    EXPECT_EQ(WinHelp(nullptr, "QUORVANE.HLP", HELP_QUIT, 0), 1);
    ASSERT_EQ(WinHelp(nullptr, nullptr, HELP_HELPONHELP, 0), 1);
    ASSERT_NE(ShownViewer(), nullptr);
    EXPECT_EQ(WinHelp(nullptr, "QUORVANE.HLP", HELP_QUIT, 0), 1);
    EXPECT_EQ(ShownViewer(), nullptr);
    ASSERT_EQ(WinHelp(nullptr, nullptr, HELP_HELPONHELP, 0), 1);
    ASSERT_NE(ShownViewer(), nullptr);
    ShownViewer()->close(); // by the user
    EXPECT_EQ(ShownViewer(), nullptr);
    ASSERT_EQ(WinHelp(nullptr, nullptr, HELP_HELPONHELP, 0), 1);
    EXPECT_NE(ShownViewer(), nullptr);
}

// The viewer opens whole on the screen, and Esc closes it (hides it, to be shown again).
TEST_F(HelpTest, TheViewerOpensOnTheScreenAndEscClosesIt) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_EQ(WinHelp(nullptr, nullptr, HELP_HELPONHELP, 0), 1);
        QWidget* viewer = ShownViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(room.contains(viewer->frameGeometry())) << opening;
        QTest::keyClick(viewer->focusWidget() ? viewer->focusWidget() : viewer, Qt::Key_Escape);
        EXPECT_EQ(ShownViewer(), nullptr) << opening;
    }
}

} // namespace
