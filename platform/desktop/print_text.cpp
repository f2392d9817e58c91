#include "platform/desktop/print_text.h"

#include "platform/desktop/detail/msgbox_loop.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace platform {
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

bool PrintPages(QPrinter& printer, const QString& name, const std::vector<std::string>& lines) {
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
    int count = static_cast<int>(lines.size());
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
            painter.drawText(page.left(), baseline,
                             QString::fromStdString(lines[static_cast<std::size_t>(i)]));
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

PrintResult PrintLines(const PrintRequest& request) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !request.lines)
        return PrintResult::Failed;
    QString name = QString::fromUtf8(request.title ? request.title : "");
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromUtf8(request.caption ? request.caption : ""));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (RunModalDialog(dialog, request.owner, false) != QDialog::Accepted)
        return PrintResult::Cancelled;
    return PrintPages(printer, name, *request.lines) ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace platform
