/*
 * Builds a Qt message box from the flags and hands it to RunModalDialog, which serves the message
 * queue until the box finishes. The clicked button is then turned into an ID, while a negative
 * result from the loop becomes 0.
 */
#include "platform/desktop/msgbox.h"

#include "platform/desktop/detail/msgbox_loop.h"
#include "platform/window/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace platform {

int MessageBox(WindowHandle owner, const char* text, const char* caption, unsigned flags) {
    // A widget needs a QApplication; with none, or only a QCoreApplication, no box can be made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(caption ? caption : kDefaultMessageBoxCaption));
    box.setText(QString::fromUtf8(text ? text : ""));
    // Keeps markup in the text, such as "<b>", from being interpreted.
    box.setTextFormat(Qt::PlainText);
    // With several icon flags set the first match wins: stop, then information, then question.
    box.setIcon(flags & MB_ICONSTOP          ? QMessageBox::Critical
                : flags & MB_ICONINFORMATION ? QMessageBox::Information
                : flags & MB_ICONQUESTION    ? QMessageBox::Question
                                             : QMessageBox::NoIcon);
    if (flags & MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    const int answer = RunModalDialog(box, owner, (flags & MB_TASKMODAL) != 0);
    if (answer < 0)
        return 0;
    if (flags & MB_YESNO)
        return static_cast<int>(box.clickedButton() == box.button(QMessageBox::Yes) ? IDYES : IDNO);
    return static_cast<int>(IDOK);
}

} // namespace platform
