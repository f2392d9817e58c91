/*
 * Turns help requests into calls on the one viewer window. WinHelp chooses by command; for
 * HELP_INDEX it first checks for the built-in page's name, then lets FindHelpFile turn the name
 * into a path, starting from the program's own folder. Without a QApplication there can be no
 * widgets, so it answers 0 at once.
 */
#include "platform/desktop/help.h"

#include "platform/desktop/detail/help_viewer.h"
#include "platform/window/qt_bridge.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>

namespace platform {

namespace {

// The built-in page answers to the old name of the help engine's own file.
bool NamesHelpOnHelp(const QString& name) {
    // Only the part after the last backslash counts, in either case: "\WINDOWS\WINHELP.HLP" and
    // "winhelp.hlp" both match.
    return name.section(QLatin1Char('\\'), -1).compare("WINHELP.HLP", Qt::CaseInsensitive) == 0;
}

} // namespace

std::string FindHelpFile(const std::string& program_dir, const std::string& name) {
    const QDir dir(QString::fromStdString(program_dir));
    const QString file = QString::fromStdString(name);
    // An absolute name comes back from filePath unchanged.
    const QString beside = dir.filePath(file);
    if (QFileInfo::exists(beside))
        return beside.toStdString();
    const QString shared = dir.filePath(QStringLiteral("../share/quorvane/") + file);
    if (QFileInfo::exists(shared))
        return QDir::cleanPath(shared).toStdString();
    return beside.toStdString();
}

int WinHelp(WindowHandle owner, const char* help_file, unsigned command, std::uintptr_t) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    const QString name = QString::fromUtf8(help_file ? help_file : "");
    // The owner may be a child window; the viewer is placed by its top-level window.
    const QWidget* near = WidgetOf(owner) ? WidgetOf(owner)->window() : nullptr;
    switch (command) {
    case HELP_QUIT:
        CloseHelpViewer();
        return 1;
    case HELP_HELPONHELP:
        ShowHelpOnHelp(near);
        return 1;
    case HELP_INDEX:
        if (NamesHelpOnHelp(name)) {
            ShowHelpOnHelp(near);
            return 1;
        }
        if (name.isEmpty())
            return 0;
        return ShowHelpFile(
            QString::fromStdString(FindHelpFile(
                QCoreApplication::applicationDirPath().toStdString(), name.toStdString())),
            near);
    default:
        return 0;
    }
}

} // namespace platform
