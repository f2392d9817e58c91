// The print module: Qt's print dialog and the pages of the lines, built as a shared module
// of its own (see print_module.h) and loaded by print_text.cpp on the first print.
#include "platform/desktop/print_module.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// The header of each page: the name and the time at the left, the page at the right, and a
// rule below them.
void DrawHeader(QPainter& painter, const QRect& page, const QString& left, int number, int pages) {
    QFontMetrics metrics(painter.font());
    QString right = QStringLiteral("Page %1 of %2").arg(number).arg(pages);
    int baseline = page.top() + metrics.ascent();
    painter.drawText(page.left(), baseline, left);
    painter.drawText(page.right() - metrics.horizontalAdvance(right), baseline, right);
    int rule = page.top() + metrics.height() + metrics.height() / 4;
    painter.drawLine(page.left(), rule, page.right(), rule);
}

bool PrintPages(QPrinter& printer, const QString& name, const QuorvanePrintJob& job) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    painter.setFont(font);
    QFontMetrics metrics(painter.font());
    QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    page.moveTo(0, 0);
    int line_height = metrics.lineSpacing();
    int body_top = page.top() + 2 * metrics.height();
    int per_page = std::max(1, (page.bottom() - body_top) / line_height);
    int count = static_cast<int>(job.line_count);
    int pages = std::max(1, (count + per_page - 1) / per_page);
    // The time is written alike whatever the desktop's language, as the numbers are.
    QString left = name + QStringLiteral("    ") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    for (int number = 1; number <= pages; ++number) {
        if (number > 1 && !printer.newPage())
            return false;
        DrawHeader(painter, page, left, number, pages);
        int first = (number - 1) * per_page;
        int last = std::min(count, first + per_page);
        for (int i = first; i < last; ++i) {
            int baseline = body_top + (i - first) * line_height + metrics.ascent();
            painter.drawText(page.left(), baseline, QString::fromUtf8(job.lines[i]));
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

int PrintLines(const QuorvanePrintJob* job) {
    if (!job || !job->run_dialog || (job->line_count > 0 && !job->lines))
        return kQuorvanePrintFailed;
    QString name = QString::fromUtf8(job->title ? job->title : "");
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromUtf8(job->caption ? job->caption : ""));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (job->run_dialog(&dialog, job->owner) != QDialog::Accepted)
        return kQuorvanePrintCancelled;
    return PrintPages(printer, name, *job) ? kQuorvanePrinted : kQuorvanePrintFailed;
}

} // namespace

extern "C" Q_DECL_EXPORT const QuorvanePrintModule* quorvane_print_module(void) {
    static const QuorvanePrintModule module = {platform::kPrintModuleInterface, QT_VERSION,
                                               PrintLines};
    return &module;
}
