/*
 * Drives the dialog suites with real Qt events: a window handle is turned into its widget by
 * WidgetOf, the widget's window is made active, and QTest sends the click or key. The input
 * helpers then run Pump, so that messages posted by the event are handled before the test looks at
 * the result. Lists and menus open as popups, which hold the focus while they are up, so the
 * helpers for them work on the active popup or on the view inside it. Nothing is remembered
 * between calls; what is open or focused is asked of Qt each time.
 */
#include "dialog_input.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace programs_test {

using namespace platform;

namespace {

// The header's plain integers are cast straight to Qt::Key and Qt::KeyboardModifiers below. A
// number that differed from Qt's would press another key, so it stops the build instead.
static_assert(kKeyEscape == int{Qt::Key_Escape} && kKeyDown == int{Qt::Key_Down} &&
              kKeyTab == int{Qt::Key_Tab} && kKeyReturn == int{Qt::Key_Return} &&
              kKeyHome == int{Qt::Key_Home} && kKeyEnd == int{Qt::Key_End} &&
              kKey5 == int{Qt::Key_5} && kKeyP == int{Qt::Key_P} && kKeyK == int{Qt::Key_K} &&
              kCtrl == int{Qt::ControlModifier} && kShift == int{Qt::ShiftModifier});

// Returns at once when the window already has the focus, which keeps its own dropped-down list
// open between two calls. Otherwise it closes whatever popup is up, asks for activation and waits
// for it, since activation may arrive later as an event. The result of the wait is dropped, so the
// caller goes on after a timeout too.
void Activate(QWidget* widget) {
    QWidget* top = widget->window();
    auto focused_here = [top] {
        // A list dropped down from a box of this window holds the focus for it.
        QWidget* popup = QApplication::activePopupWidget();
        // While a popup is up, it alone decides: one without a parent, or with a parent in another
        // window, counts as focus elsewhere.
        if (popup)
            return popup->parentWidget() && popup->parentWidget()->window() == top;
        QWidget* focus = QApplication::focusWidget();
        // An active window in which no widget has the focus is good enough; without this case such
        // a window would wait until the timeout.
        return QApplication::activeWindow() == top && (!focus || focus->window() == top);
    };
    if (focused_here())
        return;
    // A press outside a dropped-down list closes it, as the desktop's mouse does.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // The point is in the popup's own coordinates, so (-10, -10) lies above and to the left of
        // its corner.
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-10, -10));
        QApplication::processEvents();
    }
    top->activateWindow();
    (void)QTest::qWaitFor(focused_here);
}

// Null when there is no menu bar, when the bar is empty, or when its first action has no menu.
QMenu* FirstMenu(WindowHandle window) {
    auto* bar = WidgetOf(window)->findChild<QMenuBar*>();
    return bar && !bar->actions().isEmpty() ? bar->actions().first()->menu() : nullptr;
}

} // namespace

void Click(WindowHandle window) {
    QWidget* widget = WidgetOf(window);
    Activate(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    Pump();
}

void Type(WindowHandle window, const char* text) {
    QWidget* widget = WidgetOf(window);
    Activate(widget);
    // Activation is for the window, not for this widget, so the focus may still be on a neighbour.
    // The click is made only then, because it can also move the text cursor.
    if (!widget->hasFocus())
        Click(window);
    for (const char* c = text; *c; ++c) {
        QTest::keyClick(widget, *c);
        Pump();
    }
}

void PressKey(WindowHandle window, int qt_key, int qt_modifiers) {
    QWidget* widget = WidgetOf(window);
    Activate(widget);
    QTest::keyClick(widget, static_cast<Qt::Key>(qt_key),
                    static_cast<Qt::KeyboardModifiers>(qt_modifiers));
    Pump();
}

void QTestKeyPress(WindowHandle window, int qt_key) {
    QWidget* widget = WidgetOf(window);
    Activate(widget);
    QTest::keyPress(widget, static_cast<Qt::Key>(qt_key));
    Pump();
}

// Does not activate the window, so a popup or a change of focus caused by the matching press is
// left as it is.
void QTestKeyRelease(WindowHandle window, int qt_key) {
    QWidget* widget = WidgetOf(window);
    QTest::keyRelease(widget, static_cast<Qt::Key>(qt_key));
    Pump();
}

// The key goes to the widget focused inside the popup, or to the popup itself if it has none. With
// no popup up, nothing is pressed.
void PressKeyInDroppedList(int qt_key) {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* list = popup && popup->focusWidget() ? popup->focusWidget() : popup;
    if (list)
        QTest::keyClick(list, static_cast<Qt::Key>(qt_key));
    Pump();
}

// The handle must belong to a combo box. A list that is already open stays open through Activate
// and is clicked directly; a closed one is dropped down first, and the entry's place is then
// measured again.
void ChooseEntry(WindowHandle list, int index) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(list));
    Activate(combo);
    QAbstractItemView* view = combo->view();
    QModelIndex entry = combo->model()->index(index, 0);
    view->scrollTo(entry); // the list's scroll bar
    QRect item = view->visualRect(entry);
    if (!view->isVisible()) {
        // A click on the arrow drops the list down; the list takes a click only once the
        // mouse has moved over it, as a hand does.
        QStyleOptionComboBox option;
        // initFrom fills in only what all widgets share, so editable is set by hand; a style may
        // place the arrow differently for an editable box.
        option.initFrom(combo);
        option.editable = combo->isEditable();
        QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxArrow, combo);
        QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
        Pump();
        // Opening the list can change its size and scroll position, so the rectangle measured
        // while it was hidden may no longer fit.
        view->scrollTo(entry);
        item = view->visualRect(entry);
        // visualRect gives viewport coordinates, which is why both the move and the click go to
        // the viewport and not to the view.
        QMouseEvent move(QEvent::MouseMove, item.center(),
                         view->viewport()->mapToGlobal(item.center()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    Pump();
}

// Entries "Keep" and "Fn2" give "Keep|Fn2"; an empty list gives an empty string.
std::string ListEntries(WindowHandle list) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(list));
    std::string entries;
    for (int i = 0; i < combo->count(); ++i) {
        if (i > 0)
            entries += '|';
        entries += combo->itemText(i).toStdString();
    }
    return entries;
}

// The window needs a menu bar whose first action has a menu. Waiting until that menu is visible
// lets callers click its items or send it keys straight away.
void OpenFirstMenu(WindowHandle window) {
    auto* bar = WidgetOf(window)->findChild<QMenuBar*>();
    Activate(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(bar->actions().first()).center());
    (void)QTest::qWaitFor([&] { return FirstMenu(window)->isVisible(); });
    Pump();
}

void CloseMenu() {
    // Esc is sent only to a popup; with none open, no key is sent that could reach the dialog.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    Pump();
}

// The text is compared with the item's raw text, "&" mnemonic included, so "&Copy" and "Copy" are
// different. The first match is clicked; without a match the menu stays open.
void ChooseMenuItem(WindowHandle window, const char* text) {
    OpenFirstMenu(window);
    QMenu* menu = FirstMenu(window);
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QString::fromUtf8(text))) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            break;
        }
    Pump();
}

void CloseFromDesktop(WindowHandle window) {
    WidgetOf(window)->close();
    Pump();
}

} // namespace programs_test
