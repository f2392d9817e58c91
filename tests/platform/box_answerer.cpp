/*
 * Polls the top-level widgets from a 10 ms timer, recording and accepting each visible
 * QMessageBox. A modal box runs its own event loop, where the timer still fires, so code waiting
 * on the box continues without the test's help. The records share one process-wide list, which
 * keeps growing across tests until it is cleared.
 */
#include "tests/platform/box_answerer.h"

#include "platform/desktop/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace platform_test {

namespace {

std::vector<SeenBox> g_seen;
QTimer* g_timer = nullptr;

unsigned IconOf(const QMessageBox& box) {
    switch (box.icon()) {
    case QMessageBox::Critical:
        return platform::MB_ICONSTOP;
    case QMessageBox::Information:
        return platform::MB_ICONINFORMATION;
    default:
        return 0;
    }
}

void AnswerShownBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) {
            continue;
        }
        SeenBox seen;
        seen.caption = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.icon = IconOf(*box);
        seen.owned = box->windowHandle() != nullptr && box->windowHandle()->transientParent();
        g_seen.push_back(seen);
        // Accepting hides the box, so the next tick doesn't record it again.
        box->accept();
    }
}

} // namespace

void AnswerMessageBoxes() {
    if (g_timer != nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    g_timer = new QTimer(QCoreApplication::instance());
    QObject::connect(g_timer, &QTimer::timeout, AnswerShownBoxes);
    g_timer->start(10);
}

const std::vector<SeenBox>& SeenBoxes() {
    return g_seen;
}

void ForgetSeenBoxes() {
    g_seen.clear();
}

} // namespace platform_test
