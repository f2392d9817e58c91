// The start-up banner on the offscreen platform: centred and topmost, and only OK (or
// Enter) ends it; Esc and the close request leave it open.
#include "info/banner.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;

QWidget* ShownBanner() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == "Quorvane Ver 1.3") {
            return widget;
        }
    }
    return nullptr;
}

// Runs the banner; while_up acts on it once it is shown, and the banner is then ended
// with Enter if it is still open (still_open says so). Answers the banner's result.
int RunWithBanner(std::function<void(WindowHandle)> while_up, bool& still_open) {
    QObject scope; // the timers end with the run
    still_open = false;
    auto* timer = new QTimer(&scope);
    QObject::connect(timer, &QTimer::timeout, [timer, while_up, &still_open, &scope] {
        QWidget* banner = ShownBanner();
        if (!banner) {
            return;
        }
        timer->stop();
        while_up(WindowOf(banner));
        QTimer::singleShot(50, &scope, [&still_open] {
            if (QWidget* left = ShownBanner()) {
                still_open = true;
                QTest::keyClick(left, Qt::Key_Return);
            }
        });
    });
    timer->start(10);
    return info::RunBanner();
}

// The banner is centred by its rectangle at its start, before the desktop has framed it
// (the offscreen desktop frames windows with 2 pixels): its client area then.
TEST(Banner, IsCentredAndTopmost) {
    Rect desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    Rect banner;
    Rect client;
    bool topmost = false;
    bool still_open = false;
    EXPECT_EQ(RunWithBanner(
                  [&](WindowHandle window) {
                      GetWindowRect(window, &banner);
                      GetClientRect(window, &client);
                      topmost = IsTopmost(window);
                  },
                  still_open),
              0);
    int width = client.right;
    int height = client.bottom;
    EXPECT_EQ(banner.left, (desktop.right - desktop.left - width) / 2);
    EXPECT_EQ(banner.top, (desktop.bottom - desktop.top - height) / 2);
    EXPECT_TRUE(topmost);
    EXPECT_TRUE(still_open) << "nothing but Enter ended it";
}

TEST(Banner, EscAndTheCloseRequestLeaveItOpen) {
    bool still_open = false;
    EXPECT_EQ(RunWithBanner(
                  [](WindowHandle window) {
                      QTest::keyClick(WidgetOf(window), Qt::Key_Escape);
                      PostMessage(window, WM_CLOSE, 0, 0);
                  },
                  still_open),
              0);
    EXPECT_TRUE(still_open);
}

TEST(Banner, OkEndsIt) {
    bool still_open = false;
    EXPECT_EQ(RunWithBanner([](WindowHandle window) { SendMessage(window, WM_COMMAND, IDOK, 0); },
                            still_open),
              0);
    EXPECT_FALSE(still_open);
}

} // namespace
