// The announced words (announce.h): a label of the window, made anew for each
// announcement, that takes the accessibility focus until something else takes it.
#include "platform/controls/announce.h"

#include "platform/controls/window_accessible.h"
#include "platform/window/window_record.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

class Note : public QAccessibleInterface {
  public:
    Note(QWidget* window, QString words) : window_(window), words_(std::move(words)) {}
    bool isValid() const override { return window_ != nullptr; }
    // A note has no QObject, so TellPending registers it by hand and Forget must delete it through
    // its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? words_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = focused;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }
    bool focused = false;

  private:
    QPointer<QWidget> window_;
    QString words_;
};

struct Told {
    Note* note = nullptr; // the words last told, a child of their window
    QPointer<QWidget> window;
    QString pending; // words to tell once the moment's work is done
    bool queued = false;
};
Told& TheTold() {
    static Told told;
    return told;
}

void Forget() {
    Told& told = TheTold();
    if (!told.note)
        return;
    // The event needs a live interface, so it goes out before the deletion; the pointer is cleared
    // last so that NoteOf cannot hand out a deleted note.
    QAccessibleEvent gone(told.note, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told.note));
    told.note = nullptr;
}

void TellPending() {
    Told& told = TheTold();
    // Cleared before the early return below; otherwise a hidden window would leave it set and no
    // later announcement would be queued.
    told.queued = false;
    Forget();
    if (!told.window || !told.window->isVisible() || !QAccessible::isActive())
        return;
    told.note = new Note(told.window, told.pending);
    QAccessible::registerAccessibleInterface(told.note);
    QAccessibleEvent made(told.note, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
    // Set before the focus event, so a reader that asks for the state on hearing it finds the note
    // focused.
    told.note->focused = true;
    QAccessibleEvent focus(told.note, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace

QAccessibleInterface* NoteOf(const QWidget* window) {
    const Told& told = TheTold();
    return told.note && told.window == window ? told.note : nullptr;
}

void NoteFocusMoved(const QAccessibleInterface* to) {
    if (Note* note = TheTold().note; note && note != to)
        note->focused = false;
}

void Announce(WindowHandle control, std::string_view words) {
    Window* top = TopLevelOf(control);
    if (!IsWindow(top) || !top->widget || !QAccessible::isActive())
        return;
    Told& told = TheTold();
    // The old note belongs to the old window and must go before the window changes, or NoteOf
    // would return it for the new one.
    if (told.window != top->widget)
        Forget();
    told.window = top->widget;
    told.pending = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    // Two announcements in one handler queue one call: the first starts the timer, the second only
    // replaces the words, so one note is made.
    if (!told.queued) {
        told.queued = true;
        QTimer::singleShot(0, qApp, TellPending);
    }
}

} // namespace platform
