#include "platform/app/application.h"

#include "platform/access/accessible.h"
#include "platform/app/deferred_icon.h"
#include "platform/app/desktop_reach.h"
#include "platform/app/detail/qt_start.h"
#include "platform/controls/controls.h"
#include "platform/window/desktop_events.h"
#include "platform/window/display_lost.h"
#include "platform/window/key_capture.h"
#include "platform/window/message_queue_internal.h"
#include "platform/window/window.h"
#include "platform/window/window_tree.h"
#include "platform/window/window_vanished.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

// The desktop's look, with mnemonics always underlined, drop-down lists opening below
// their box, and a menu bar that moves with the arrow keys once it is selected (the Alt
// key never reaches Qt's menu bar: the platform's menu keys select it). The icons of the
// extension buttons that bars show only when they overflow are read when first drawn.
class PlatformStyle : public QProxyStyle {
  public:
    PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        switch (hint) {
        case SH_UnderlineShortcut:
        case SH_MenuBar_AltKeyNavigation:
            return 1;
        case SH_ComboBox_Popup:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }
    // The title a selected bar marks is drawn as that of a dropped menu, so that the
    // keyboard's place in the bar shows.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton &&
            which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        return DeferredStandardIcon(
            baseStyle(), which, option ? option->direction : QGuiApplication::layoutDirection());
    }
};

struct Start {
    QApplication* application = nullptr;
    bool owned = false;
    int show_command = SW_SHOWNORMAL;
};

Start& TheStart() {
    static Start start;
    return start;
}

// Takes "-iconic" (the desktop's request to start minimised) out of the command line.
bool TakeIconic(int& argc, char** argv) {
    bool found = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && argv[i] && std::strcmp(argv[i], "-iconic") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

bool IsSet(const char* value) {
    return value && *value;
}

} // namespace

const char* ChosenWindowSystem(const char* qt_qpa_platform, const char* wayland_display,
                               const char* display) {
    if (IsSet(qt_qpa_platform) || !IsSet(wayland_display) || !IsSet(display))
        return nullptr;
    return "xcb";
}

bool StartApplication(int& argc, char** argv) {
    Start& start = TheStart();
    if (start.application)
        return true;
    if (TakeIconic(argc, argv))
        start.show_command = SW_SHOWMINNOACTIVE;
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        start.application = existing;
    } else {
        if (const char* chosen =
                ChosenWindowSystem(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                   std::getenv("DISPLAY")))
            setenv("QT_QPA_PLATFORM", chosen, 1);
        DesktopDisplays displays =
            DisplaysToTry(argc, argv, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                          std::getenv("WAYLAND_DISPLAY"));
        std::string missing = MissingDesktop(displays);
        if (!missing.empty()) {
            std::fprintf(stderr, "%s\n",
                         NoWindowLine(argc > 0 ? argv[0] : nullptr, missing).c_str());
            return false;
        }
        start.application = MakeApplicationOrEnd(argc, argv, displays);
        start.owned = true;
    }
    // Qt took the process locale from the environment: numbers stay with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(new PlatformStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    InstallKeyCapture();
    InstallDesktopEvents();
    WatchVanishedWindows();
    EnterControls();
    InstallAccessibility();
    return true;
}

int StartupShowCommand() {
    return TheStart().show_command;
}

void StopApplication() {
    Start& start = TheStart();
    for (Window* window : TopLevelWindows())
        DestroyWindow(window);
    ResetMessageQueue();
    if (start.application)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeDestroyedWindows();
    OnDisplayLost(nullptr, nullptr);
    if (start.owned) {
        delete start.application;
        start.owned = false;
    }
    start.application = nullptr;
}

} // namespace platform
