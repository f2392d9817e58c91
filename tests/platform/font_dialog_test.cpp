/*
 * Drives the real font dialog through ChooseFont and checks what it shows and what it writes back.
 * ChooseFont returns only when the dialog is closed, so FontCommand::Run first queues a callback,
 * which the dialog's own event loop then runs. The callback finds widgets by type, changes the
 * choice and must accept or reject, or the call would not return. Afterwards the tests read the
 * record and the request: a result of 1 goes with a choice written back, 0 with both left as they
 * were.
 */
#include "platform/desktop/font_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace platform;

// Qt also lists top-level windows that are hidden, so only a visible one of the wanted type
// counts. Gives null when none is up.
template <typename Dialog> Dialog* Shown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The font command's request: the button font's record, screen fonts of the ANSI set,
// 8 to 24 points, opening on the record.
struct FontCommand {
    LogFont record;
    ChooseFontRequest request;
    FontCommand() {
        record.height = -16; // 12 points at 96 pixels per inch
        record.weight = FW_BOLD;
        record.out_precision = OUT_TT_PRECIS;
        record.clip_precision = CLIP_TT_ALWAYS;
        record.underline = 1;
        std::strcpy(record.face_name, "Courier New");
        // Points into this same object, so a copied FontCommand would still write to the record of
        // the first one.
        request.log_font = &record;
        request.flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ANSIONLY | CF_LIMITSIZE;
        request.size_min = 8;
        request.size_max = 24;
    }
    // The callback runs before ChooseFont returns, so it may use the caller's locals by reference.
    int Run(std::function<void(QFontDialog*)> while_up) {
        QTimer::singleShot(0, [while_up] {
            QFontDialog* dialog = Shown<QFontDialog>();
            EXPECT_NE(dialog, nullptr);
            if (dialog)
                while_up(dialog);
        });
        return ChooseFont(&request);
    }
};

TEST(FontDialogTest, OpensOnTheRecordAndWritesTheChoiceBack) {
    FontCommand command;
    QFont first;
    QFont chosen("Liberation Serif");
    chosen.setPointSize(20);
    chosen.setItalic(true);
    ASSERT_EQ(command.Run([&](QFontDialog* dialog) {
        first = dialog->currentFont();
        EXPECT_EQ(dialog->findChild<QComboBox*>()->currentText(),
                  QFontDatabase::writingSystemName(QFontDatabase::Latin));
        // Passes if the box of effects is hidden or not there at all; any other group may show.
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
            EXPECT_TRUE(group->isHidden() || group->title() != "Effects");
        dialog->setCurrentFont(chosen);
        dialog->accept();
    }),
              1);
    EXPECT_EQ(first.family(), "Liberation Mono"); // what "Courier New" is made as
    EXPECT_EQ(first.pointSize(), 12);
    EXPECT_EQ(first.weight(), QFont::Bold);

    // Counted in tenths of a point: 20 points are 200.
    EXPECT_EQ(command.request.point_size, 200);
    EXPECT_STREQ(command.record.face_name, "Liberation Serif");
    // 20 * 96 / 72 is 26.67, which rounds to 27; the minus sign marks a character height, as in
    // the request.
    EXPECT_EQ(command.record.height, -27); // 20 points at 96 pixels per inch, halves up
    // The record opened as bold, but the chosen font is not, so the weight must follow the choice.
    EXPECT_EQ(command.record.weight, FW_NORMAL);
    EXPECT_EQ(command.record.italic, 1);
    EXPECT_EQ(command.record.underline, 1); // not the dialog's to change
    EXPECT_EQ(command.record.out_precision, OUT_TT_PRECIS);
}

TEST(FontDialogTest, CancelChangesNothing) {
    FontCommand command;
    const LogFont before = command.record;
    EXPECT_EQ(command.Run([](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont("Liberation Serif", 10));
        dialog->reject();
    }),
              0);
    // Comparing all the bytes also catches a change in a field that no other check here names.
    EXPECT_EQ(std::memcmp(&before, &command.record, sizeof before), 0);
    EXPECT_EQ(command.request.point_size, 0);
}

// A size outside 8 to 24 points is refused with a message, and the dialog stays for
// another choice.
TEST(FontDialogTest, SizesOutsideTheLimitsAreRefused) {
    // One size below the lower limit and one above the upper.
    for (int points : {7, 26}) {
        SCOPED_TRACE(points);
        FontCommand command;
        QString refusal;
        int stayed = 0;
        EXPECT_EQ(command.Run([&](QFontDialog* dialog) {
            dialog->setCurrentFont(QFont("Liberation Serif", points));
            // Queued before accept is called, because the refusal's message box then holds
            // control; this runs while the box is up and closes it.
            QTimer::singleShot(0, [&, dialog] {
                QMessageBox* box = Shown<QMessageBox>();
                ASSERT_NE(box, nullptr);
                refusal = box->text();
                box->accept();
                // Waits one more turn of the event loop so that the box can close first. dialog is
                // captured by value, as the callback whose parameter it is may have returned by
                // then.
                QTimer::singleShot(0, [&, dialog] {
                    stayed = dialog->isVisible();
                    // 24 is the upper limit itself and must be accepted. It gives 240 tenths of a
                    // point and 24 * 96 / 72 = 32 pixels.
                    dialog->setCurrentFont(QFont("Liberation Serif", 24));
                    dialog->accept();
                });
            });
            dialog->accept();
        }),
                  1);
        EXPECT_EQ(refusal, "Size must be between 8 and 24 points.");
        EXPECT_EQ(stayed, 1);
        EXPECT_EQ(command.request.point_size, 240);
        EXPECT_EQ(command.record.height, -32);
    }
}

TEST(FontDialogTest, OffersOnlyTheAllowedSizesAndShowsTheSampleInTheChoice) {
    FontCommand command;
    std::vector<int> offered;
    QString sample_text;
    QFont sample_font;
    bool room = false;
    command.Run([&](QFontDialog* dialog) {
        dialog->setCurrentFont(
            QFont("Liberation Serif", 12)); // a face of many sizes, with its italic
        for (QListView* list : dialog->findChildren<QListView*>())
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                bool number = false;
                int points = list->model()->index(row, 0).data().toString().toInt(&number);
                // Rows of the family and style lists are not numbers and drop out here. A hidden
                // row is a size that is not offered, so it does not count.
                if (number && !list->isRowHidden(row))
                    offered.push_back(points);
            }
        QFont chosen("Liberation Serif", 20);
        chosen.setItalic(true);
        dialog->setCurrentFont(chosen);
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
            if (group->isVisible())
                if (auto* sample = group->findChild<QLineEdit*>()) {
                    sample_text = sample->text();
                    // Copied out, since the checks run after the dialog has been closed.
                    sample_font = sample->font();
                    room = sample->contentsRect().height() >= QFontMetrics(sample->font()).height();
                }
        dialog->reject();
    });
    // Must stop the test here, because front and back of an empty vector are undefined.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), 8);
    EXPECT_EQ(offered.back(), 24);
    EXPECT_FALSE(sample_text.isEmpty());
    EXPECT_EQ(sample_font.family(), "Liberation Serif");
    EXPECT_EQ(sample_font.pointSize(), 20);
    EXPECT_TRUE(sample_font.italic());
    EXPECT_TRUE(room) << "the sample has room for its line";
}

// A screen reader hears each list by the label over its field, and the names belong to
// the lists they say: the family list holds the face, the size list the numbers.
TEST(FontDialogTest, TheListsAreNamedByTheirLabels) {
    FontCommand command;
    std::vector<std::pair<QString, QString>> named; // name, first entry
    command.Run([&](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont("Liberation Serif", 12));
        for (QListView* list : dialog->findChildren<QListView*>())
            named.emplace_back(list->accessibleName(),
                               list->model()->index(0, 0).data().toString());
        dialog->reject();
    });
    // The order is the one in which findChildren returns the lists; the count is checked first
    // because the lines below index up to 2.
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].first, "Font");
    EXPECT_EQ(named[1].first, "Font style");
    EXPECT_EQ(named[2].first, "Size");
    bool number = false;
    // number becomes true only if the whole text is a number, so the size list must start with one
    // and the family list must not.
    named[2].second.toInt(&number);
    EXPECT_TRUE(number) << named[2].second.toStdString();
    named[0].second.toInt(&number);
    EXPECT_FALSE(number) << named[0].second.toStdString();
}

} // namespace
