#include "platform/desktop/detail/help_viewer.h"

#include "platform/desktop/detail/help_on_help.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

const QUrl kHelpOnHelpUrl("quorvane-help:using-help");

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

struct HelpViewer {
    QPointer<QWidget> window;
    HelpBrowser* browser = nullptr;
    QUrl contents;
};
HelpViewer viewer;

void MakeViewer() {
    // Closed by the user it is only hidden, to be shown again; the quit request ends it.
    auto* window = new QWidget;
    window->resize(640, 520);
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

void Show(const QUrl& page) {
    if (!viewer.window)
        MakeViewer();
    viewer.contents = page;
    viewer.browser->setSource(page, QTextDocument::HtmlResource);
    viewer.window->show();
    viewer.window->raise();
    viewer.window->activateWindow();
}

} // namespace

bool ShowHelpFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    Show(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

void ShowHelpOnHelp() {
    Show(kHelpOnHelpUrl);
}

void CloseHelpViewer() {
    delete viewer.window;
    viewer.browser = nullptr;
}

} // namespace platform
