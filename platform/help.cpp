/*
 * Turns help commands into calls of the help viewer: close it, show the built-in page, or open a
 * file beside the program. Without a widget application, or for another command, it answers 0.
 */
#include "platform/help.h"

#include "platform/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QString>

namespace platform {

namespace {

// The built-in page answers to the old name of the help engine's own file.
bool NamesHelpOnHelp(const QString& name) {
    // Section -1 is the part after the last backslash, so a full path to winhelp.hlp matches as
    // well as the bare name.
    return name.section(QLatin1Char('\\'), -1).compare("WINHELP.HLP", Qt::CaseInsensitive) == 0;
}

QString BesideTheProgram(const QString& name) {
    // An absolute name comes back from filePath unchanged.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace

int WinHelp(WindowHandle, const char* help_file, unsigned command, std::uintptr_t) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    const QString name = QString::fromUtf8(help_file ? help_file : "");
    switch (command) {
    case HELP_QUIT:
        CloseHelpViewer();
        return 1;
    case HELP_HELPONHELP:
        ShowHelpOnHelp();
        return 1;
    case HELP_INDEX:
        if (NamesHelpOnHelp(name)) {
            ShowHelpOnHelp();
            return 1;
        }
        return name.isEmpty() ? 0 : ShowHelpFile(BesideTheProgram(name));
    default:
        return 0;
    }
}

} // namespace platform
