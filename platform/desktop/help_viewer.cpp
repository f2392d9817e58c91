#include "platform/desktop/detail/help_viewer.h"

#include "platform/desktop/detail/help_on_help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

const QUrl kHelpOnHelpUrl("quorvane-help:using-help");
constexpr QSize kViewerSize(640, 520);

// Pages come from local files and the built-in page only; links elsewhere are not
// followed.
class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            const QUrl target = source().resolved(link);
            if (target.isLocalFile() || target.scheme() == kHelpOnHelpUrl.scheme())
                setSource(target, QTextDocument::HtmlResource);
        });
    }

    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == kHelpOnHelpUrl.scheme())
            return name == kHelpOnHelpUrl ? QVariant(QString::fromUtf8(kHelpOnHelpPage))
                                          : QVariant();
        if (!name.isLocalFile())
            return QVariant();
        return QTextBrowser::loadResource(type, name);
    }
};

// Esc closes the viewer (hides it, to be shown again), as it does a dialog.
class HelpWindow : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

struct HelpViewer {
    QPointer<QWidget> window;
    HelpBrowser* browser = nullptr;
    QUrl contents;
};
HelpViewer viewer;

void MakeViewer() {
    // Closed by the user it is only hidden, to be shown again; the quit request ends it.
    auto* window = new HelpWindow;
    window->resize(kViewerSize);
    auto* browser = new HelpBrowser(window);
    auto* contents = new QPushButton("&Contents", window);
    auto* back = new QPushButton("&Back", window);
    auto* forward = new QPushButton("&Forward", window);
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(contents, &QPushButton::clicked, browser, [browser] {
        browser->setSource(viewer.contents, QTextDocument::HtmlResource);
    });
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window, [window, browser] {
        const QString title = browser->documentTitle();
        window->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {contents, back, forward})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    viewer.window = window;
    viewer.browser = browser;
}

// Over the middle of the window it is asked from, whole on that window's screen: the
// frame as the asking window's, the size cut to the room there is.
void Place(QWidget* window, const QWidget* near) {
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const bool shown = near && near->isVisible() && near->windowHandle();
    const QMargins frame = shown ? near->windowHandle()->frameMargins() : QMargins();
    const QSize size = kViewerSize.boundedTo(room.size().shrunkBy(frame));
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(shown ? near->geometry().marginsAdded(frame).center() : room.center());
    outer.moveLeft(std::clamp(outer.left(), room.left(), room.right() + 1 - outer.width()));
    outer.moveTop(std::clamp(outer.top(), room.top(), room.bottom() + 1 - outer.height()));
    // Asked for where its frame goes: a window manager puts the frame of a window not
    // shown yet at the place asked for (one that puts the client there leaves the
    // window the frame's height higher, still whole on the screen).
    window->setGeometry(QRect(outer.topLeft(), size));
}

void Show(const QUrl& page, const QWidget* near) {
    if (!viewer.window)
        MakeViewer();
    viewer.contents = page;
    viewer.browser->setSource(page, QTextDocument::HtmlResource);
    if (!viewer.window->isVisible())
        Place(viewer.window, near);
    viewer.window->show();
    viewer.window->raise();
    viewer.window->activateWindow();
}

} // namespace

bool ShowHelpFile(const QString& path, const QWidget* near) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    Show(QUrl::fromLocalFile(file.absoluteFilePath()), near);
    return true;
}

void ShowHelpOnHelp(const QWidget* near) {
    Show(kHelpOnHelpUrl, near);
}

void CloseHelpViewer() {
    delete viewer.window;
    viewer.browser = nullptr;
}

} // namespace platform
