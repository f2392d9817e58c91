// Parts of a window that Qt would make at start-up and that wait for their first use: the
// menu bar's extension icons and a drop-down list's list. They must look and measure as the
// parts Qt makes at once. A suite of its own, so that no other suite has loaded an image
// plugin before it looks.
#include "platform/window/list_dropped.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace platform_test {
namespace {

bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(DeferredIconTest, ExtensionIconsAreReadWhenDrawnAndDrawAsTheStylesOwn) {
    {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Edit"));
        EXPECT_FALSE(ImagePluginLoaded());
    }
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            QIcon deferred = proxy->standardIcon(which, &option);
            QIcon own = proxy->baseStyle()->standardIcon(which, &option);
            EXPECT_FALSE(deferred.isNull());
            EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
            for (int side : {8, 12, 16, 24, 32}) {
                QSize size(side, side);
                EXPECT_EQ(deferred.actualSize(size), own.actualSize(size)) << side;
                EXPECT_EQ(deferred.pixmap(size).toImage(), own.pixmap(size).toImage()) << side;
                EXPECT_EQ(deferred.pixmap(size, 2.0).toImage(), own.pixmap(size, 2.0).toImage())
                    << side;
            }
        }
    }
}

// The keypad's display tape measures as Qt's box that adjusts to no contents with room for
// an icon, whatever its entries and font, and makes its list only when it is asked for, in
// the box's font.
using DeferredListTest = WindowTest;
TEST_F(DeferredListTest, ListIsMadeOnFirstUseInTheBoxsFontAndTheBoxMeasuresAsQtsOwn) {
    WindowHandle keypad = Keep(MakeKeypad());
    auto* tape = qobject_cast<QComboBox*>(WidgetOf(GetDlgItem(keypad, 5026))); // the tape
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_EQ(SendMessage(GetDlgItem(keypad, 5026), CB_GETDROPPEDSTATE, 0, 0), 0);
    struct Case {
        const char* family;
        int pixels;
        bool bold;
    };
    for (Case c : {Case{"Liberation Mono", 16, true}, Case{"Liberation Sans", 9, false},
                   Case{"DejaVu Sans", 30, true}}) {
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        QComboBox own;
        own.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        for (QComboBox* each : {tape, &own}) {
            each->setFont(font);
            each->addItems({QStringLiteral("1234567890123."), QStringLiteral("0.")});
        }
        EXPECT_EQ(tape->sizeHint(), own.sizeHint()) << c.family;
        EXPECT_EQ(tape->minimumSizeHint(), own.minimumSizeHint()) << c.family;
        EXPECT_FALSE(platform::ListDropped(tape));
        EXPECT_EQ(tape->findChild<QAbstractItemView*>(), nullptr) << c.family;
    }
    EXPECT_EQ(tape->view()->font(), tape->font());
    EXPECT_EQ(tape->view()->window()->font(), tape->font());
}

} // namespace
} // namespace platform_test
