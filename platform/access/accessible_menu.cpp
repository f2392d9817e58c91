// Menu items of our menus: named by their text without the key shown after the tab, with
// the key of the key table in force as their binding (the shown key where no table
// binds the command).
#include "platform/access/detail/accessible_menu.h"

#include "platform/base/accessible_words.h"
#include "platform/window/menu_build.h"
#include "platform/window/qt_bridge.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

// The menu or menu bar the action is an item of.
QWidget* OwnerOf(QAction* action) {
    // An action may be attached to several objects; the first menu or menu bar that lists it among
    // its actions is taken, otherwise null.
    for (QObject* object : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(object))
            if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) &&
                widget->actions().contains(action))
                return widget;
    return nullptr;
}

// Stands for a QAction, which is no widget, so place and visibility come from the menu or bar that
// owns it. A submenu is its single child. Both pointers are guarded and isValid turns false once
// either object is deleted.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    bool isValid() const override { return owner_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    // The item itself is never returned: the answer is the submenu if the point lies within it,
    // else null.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // For "&Copy\tCtrl+C" the part before the tab is "&Copy", from which the mnemonic mark
            // is then removed.
            return QString::fromStdString(
                WithoutMnemonic(Shown().section('\t', 0, 0).toStdString()));
        case QAccessible::Accelerator:
            return Key();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // actionGeometry is relative to the owner, so the rectangle is moved to screen
        // coordinates; it stays empty once the owner is gone.
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            place = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            place = menu->actionGeometry(action_);
        return owner_ ? place.translated(owner_->mapToGlobal(QPoint(0, 0))) : place;
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_ || !owner_->isVisible() || !action_->isVisible())
            state.invisible = true;
        // Menus mark their current item as the active action rather than giving it keyboard focus,
        // so that mark is reported as focus, for popups and bars alike.
        if (auto* menu = qobject_cast<QMenu*>(owner_.data());
            menu && menu->activeAction() == action_)
            state.focused = true;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data());
            bar && bar->activeAction() == action_)
            state.focused = true;
        state.focusable = !action_->isSeparator();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator())
            return {};
        // An item with a submenu offers opening it instead of a press.
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // Asking again while the submenu is visible closes it; otherwise the item is made the
            // active one of its bar or menu.
            if (action_->menu() && action_->menu()->isVisible())
                action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
                menu->setActiveAction(action_);
        }
    }
    // As the bus writes a menu item's keys, which a reader reads: its letter, the path of
    // letters to it from the bar, and the key that runs it ("c;<Alt>e:c;<Control>c").
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() && name != showMenuAction())
            return {};
        const QChar letter =
            QChar(MnemonicLetter(Shown().section('\t', 0, 0).toStdString())).toLower();
        const QString key = QString::fromStdString(BindingOfKey(Key().toStdString()));
        // A key without a letter still gives a binding with its first two parts empty, as in
        // ";;<Control>c"; only when both are missing is there none.
        if (letter.isNull() && key.isEmpty())
            return {};
        const QString path = letter.isNull() ? QString() : PathOfLetters() + letter;
        return {QString(letter.isNull() ? QString() : QString(letter)) + ';' + path + ';' + key};
    }

  private:
    QString Shown() const { return action_ ? action_->text() : QString(); }
    // "<Alt>" and the letters of the menus above the item, each followed by ":"; empty
    // when one of them has no letter.
    QString PathOfLetters() const {
        QString path;
        // Climbs from the item's own menu to the bar, which is no QMenu and ends the loop. Letters
        // are put in front, so the outermost comes first: for a menu "s" inside a menu "v" the
        // path grows from "s:" to "v:s:" and becomes "<Alt>v:s:". An item directly on the bar gets
        // "<Alt>" alone.
        for (QWidget* menu = owner_; auto* popup = qobject_cast<QMenu*>(menu);) {
            QAction* title = popup->menuAction();
            const QChar letter =
                title ? QChar(MnemonicLetter(title->text().toStdString())).toLower() : QChar();
            if (letter.isNull())
                return {};
            path.prepend(QString(letter) + ':');
            menu = OwnerOf(title);
        }
        return QStringLiteral("<Alt>") + path;
    }
    // The menu's table maps commands to actions, so it is searched backwards for this action, and
    // the command found is looked up in the top-level window's key tables. If that yields no key,
    // the text after the tab serves, which is empty when there is no tab.
    QString Key() const {
        Window* top = TopLevelOf(WindowOf(owner_.data()));
        if (top && top->menu && !top->key_tables.empty())
            for (const auto& [command, action] : top->menu->items)
                if (action == action_) {
                    std::string key = KeyOfCommand(
                        top->key_tables.data(), static_cast<int>(top->key_tables.size()), command);
                    if (!key.empty())
                        return QString::fromStdString(key);
                }
        return Shown().section('\t', 1);
    }
    // QPointer turns null when Qt deletes the object, which may happen while a client still holds
    // this interface.
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

} // namespace

// Reports focus on the parent menu's marked item after a submenu closes, so that a reader learns
// where it is again. The parent is the context of both the connection and the timer, so neither
// runs after it is deleted.
void TellMenuBackOnClose(QMenu* submenu, QMenu* parent) {
    QObject::connect(submenu, &QMenu::aboutToHide, parent, [parent] {
        // Once the submenu is gone: when the whole menu closes, the parent goes too.
        QTimer::singleShot(0, parent, [parent] {
            QAction* marked = parent->activeAction();
            // Checked when the timer fires, not when the submenu hides: the parent must still be
            // visible, be the active popup and have a marked item, else nothing is told.
            if (!QAccessible::isActive() || !marked || !parent->isVisible() ||
                QApplication::activePopupWidget() != parent)
                return;
            QAccessibleEvent focus(parent, QAccessible::Focus);
            // The event is sent for the menu, with the item given as a child index, its position
            // among the menu's actions.
            focus.setChild(static_cast<int>(parent->actions().indexOf(marked)));
            QAccessible::updateAccessibility(&focus);
        });
    });
}

// Null for an object that is no action, for an action in no menu or bar, and for one whose owner
// has no Window record, so menus that are not ours get no interface here. Otherwise the new
// interface passes to the caller.
QAccessibleInterface* MenuItemAccessibleFor(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action)
        return nullptr;
    QWidget* owner = OwnerOf(action);
    if (!owner || !WindowOf(owner))
        return nullptr;
    return new MenuItemAccessible(owner, action);
}

} // namespace platform
