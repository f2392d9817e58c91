/*
 * Runs Qt's widget font dialog on a font request and converts between the two: the record holds
 * pixels, the dialog points. ChooseFont reads the screen's dpi once and uses it both ways, in
 * FirstChoice for the font the dialog opens on and in WriteChoice for the font accepted. In
 * between, LimitedFontDialog adapts Qt's widgets to the request's flags and refuses sizes out of
 * range. The request is written only after an accepted dialog, so Cancel leaves it as it was.
 */
#include "platform/desktop/font_dialog.h"

#include "platform/desktop/detail/msgbox_loop.h"
#include "platform/desktop/msgbox.h"
#include "platform/draw/draw_context.h"
#include "platform/draw/font_metrics.h"
#include "platform/draw/font_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The result is always above 0, because FirstChoice divides by it.
int ScreenDpi() {
    DCHandle dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : 96;
}

// Qt's own dialog, held to the sizes asked for: OK on another size is answered with a
// message and the dialog stays.
class LimitedFontDialog : public QFontDialog {
  public:
    // Qt gives no access to the dialog's inner widgets, so each is found by its type and content:
    // the group with check boxes holds the effects, the group with a line edit but no check box is
    // the sample. The widgets adjusted here are those of the widget dialog, hence the option that
    // rules out a native one.
    explicit LimitedFontDialog(const ChooseFontRequest& request) : request_(request) {
        setOption(QFontDialog::DontUseNativeDialog);
        NameLists();
        // Underline and strike-out are not chosen here.
        for (QGroupBox* group : findChildren<QGroupBox*>())
            if (group->findChild<QCheckBox*>())
                group->hide();
        if (request.flags & CF_ANSIONLY)
            for (QComboBox* systems : findChildren<QComboBox*>()) {
                const int latin =
                    systems->findText(QFontDatabase::writingSystemName(QFontDatabase::Latin));
                // findText answers -1 for a combo box without this entry, so only the box of
                // writing systems is fixed to Latin.
                if (latin >= 0) {
                    systems->setCurrentIndex(latin);
                    systems->setEnabled(false);
                }
            }
        if (Limited())
            for (QLineEdit* edit : findChildren<QLineEdit*>())
                if (qobject_cast<const QIntValidator*>(edit->validator())) // the size field
                    edit->setValidator(new QIntValidator(request.size_min, request.size_max, edit));
        if (Limited())
            if (QListView* sizes = SizeList()) {
                // The list of sizes offers only those allowed, each time it is refilled.
                auto hide = [this, sizes] { HideSizesOutOfRange(sizes); };
                // Rows are hidden in the view, not in the model, and a reset of the model makes
                // the view forget them. The direct call below covers the rows already there.
                connect(sizes->model(), &QAbstractItemModel::modelReset, this, hide);
                hide();
            }
        // The sample shows its text in the face, style and size chosen, as they change.
        for (QGroupBox* group : findChildren<QGroupBox*>())
            if (!group->findChild<QCheckBox*>())
                if (auto* sample = group->findChild<QLineEdit*>()) {
                    sample_ = sample;
                    // With the effects hidden beside it, the sample keeps room for a line
                    // of the largest size.
                    QFont largest = sample->font();
                    // With sizes limited to 8 to 18 the room is that of an 18 point line and 6
                    // pixels more; with no limit 24 points count as the largest.
                    largest.setPointSize(Limited() ? request.size_max : 24);
                    sample->setMinimumHeight(QFontMetrics(largest).height() + 6);
                    connect(this, &QFontDialog::currentFontChanged, this,
                            [this](const QFont& font) { ShowSample(font); });
                }
    }

    // Runs on each change of font, and once from ChooseFont before the dialog is shown, since the
    // signal tells only of changes.
    void ShowSample(const QFont& font) {
        if (!sample_)
            return;
        if (sample_->text().isEmpty())
            sample_->setText(QStringLiteral("AaBbYyZz"));
        sample_->setFont(font);
    }

    // OK and Cancel both end here. Returning without the base call keeps the dialog open, and
    // Cancel passes whatever the size is. With limits 8 and 18, 18 is accepted and 20 refused. The
    // validator only guards typing in the size field; this check also catches a size that came
    // with the opening font.
    void done(int result) override {
        if (result == QDialog::Accepted && Limited()) {
            const double points = currentFont().pointSizeF();
            if (points < request_.size_min || points > request_.size_max) {
                const std::string text = "Size must be between " +
                                         std::to_string(request_.size_min) + " and " +
                                         std::to_string(request_.size_max) + " points.";
                MessageBox(nullptr, text.c_str(), "Font",
                           MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
                return;
            }
        }
        QFontDialog::done(result);
    }

  private:
    // Each list is named by the label at the head of its column (Font, Font style, Size);
    // not by the label's buddy, which is the list for some and the field for others.
    void NameLists() {
        // Each list is tried against each grid; a grid that does not hold the list yields no head.
        // The '&' marks a shortcut key and is no part of the name, so "&Size" becomes "Size".
        for (QGridLayout* grid : findChildren<QGridLayout*>())
            for (QListView* list : findChildren<QListView*>())
                if (QLabel* head = ColumnHead(grid, list))
                    list->setAccessibleName(head->text().remove(QLatin1Char('&')));
    }
    // The head is the label in row 0 of the widget's column; null when the widget is not in this
    // grid or that cell holds no label.
    static QLabel* ColumnHead(QGridLayout* grid, QWidget* widget) {
        const int index = grid->indexOf(widget);
        if (index < 0)
            return nullptr;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        QLayoutItem* head = grid->itemAtPosition(0, column);
        return head ? qobject_cast<QLabel*>(head->widget()) : nullptr;
    }
    int Limited() const { return (request_.flags & CF_LIMITSIZE) != 0; }
    // The list whose entries are numbers.
    QListView* SizeList() const {
        // The first entry decides. An empty list yields empty text, which is no number, so it is
        // passed over.
        for (QListView* list : findChildren<QListView*>()) {
            bool number = false;
            list->model()->index(0, 0).data().toString().toInt(&number);
            if (number)
                return list;
        }
        return nullptr;
    }
    // Both limits are themselves allowed. Rows within them are set visible again, so the result
    // does not depend on what was hidden before.
    void HideSizesOutOfRange(QListView* sizes) {
        QAbstractItemModel* model = sizes->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const int points = model->index(row, 0).data().toString().toInt();
            sizes->setRowHidden(row, points < request_.size_min || points > request_.size_max);
        }
    }
    // Refers to the caller's request, which must outlive the dialog; ChooseFont keeps the dialog
    // within its own call.
    const ChooseFontRequest& request_;
    QPointer<QLineEdit> sample_;
};

// Opens the dialog on the font the record really resolves to, which may differ from the face it
// names. Pixels become points: 16 pixels at 96 dpi are 16 * 72 / 96 = 12 points.
QFont FirstChoice(const LogFont& record, int dpi) {
    FontHandle made = CreateFontIndirect(&record);
    QFont font = FontQFont(made);
    DeleteObject(made);
    const QFontInfo real(font);
    QFont choice(real.family());
    choice.setPointSizeF(real.pixelSize() * 72.0 / dpi);
    choice.setWeight(static_cast<QFont::Weight>(real.weight()));
    choice.setItalic(real.italic());
    return choice;
}

void WriteChoice(const QFont& chosen, int dpi, ChooseFontRequest* request) {
    const int tenths = static_cast<int>(std::lround(chosen.pointSizeF() * 10));
    LogFont& record = *request->log_font;
    // The height is negative, which marks a character height. Half a point is added before the
    // division cuts to whole pixels: 12 points at 96 dpi give (11520 + 480) / 720 = 16, and 10
    // points give 14.
    record.height = static_cast<std::int16_t>(-((tenths * dpi + 5 * dpi) / 720));
    record.width = 0;
    record.weight = static_cast<std::int16_t>(chosen.weight());
    record.italic = chosen.italic() ? 1 : 0;
    record.char_set = ANSI_CHARSET;
    record.pitch_and_family =
        QFontInfo(chosen).fixedPitch() ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
    const QByteArray face = chosen.family().toLatin1().left(LF_FACESIZE - 1);
    // Clearing the whole field first ends the name with a zero byte, as at most LF_FACESIZE - 1
    // bytes are copied, and removes the rest of a longer old name.
    std::memset(record.face_name, 0, sizeof record.face_name);
    std::memcpy(record.face_name, face.constData(), static_cast<std::size_t>(face.size()));
    request->point_size = tenths;
}

} // namespace

int ChooseFont(ChooseFontRequest* request) {
    if (!request || !request->log_font ||
        !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    const int dpi = ScreenDpi();
    LimitedFontDialog dialog(*request);
    if (request->flags & CF_INITTOLOGFONTSTRUCT)
        dialog.setCurrentFont(FirstChoice(*request->log_font, dpi));
    dialog.ShowSample(dialog.currentFont());
    // The -1 that stands for WM_QUIT counts as Cancel here.
    if (RunModalDialog(dialog, request->owner, false) != QDialog::Accepted)
        return 0;
    WriteChoice(dialog.currentFont(), dpi, request);
    return 1;
}

} // namespace platform
