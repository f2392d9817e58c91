#include "platform/desktop/file_dialog.h"

#include "platform/desktop/detail/msgbox_loop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

bool Choose(FileChoice& choice, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (choice.title)
        dialog.setWindowTitle(QString::fromUtf8(choice.title));
    if (choice.filters)
        dialog.setNameFilters(QString::fromUtf8(choice.filters).split(QStringLiteral(";;")));
    // A bare name is offered in the home folder, not in whatever folder the program
    // happened to be started from. A folder alone is opened, with the name field empty:
    // offered as a file, its own name would stand there.
    QString start = QFile::decodeName(choice.path.c_str());
    if (!start.contains(QLatin1Char('/')))
        start = QDir::homePath() + QLatin1Char('/') + start;
    if (start.endsWith(QLatin1Char('/')) || QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else
        dialog.selectFile(start);
    if (RunModalDialog(dialog, choice.owner, false) != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    choice.path = QFile::encodeName(chosen.first()).toStdString();
    return true;
}

} // namespace

bool ChooseFileToSave(FileChoice& choice) {
    return Choose(choice, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

bool ChooseFileToOpen(FileChoice& choice) {
    return Choose(choice, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

} // namespace platform
