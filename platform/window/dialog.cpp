// Dialogs from templates: the dialog class, modeless and modal dialogs, and the dialog's
// keyboard (IsDialogMessage).
#include "platform/window/dialog.h"

#include "platform/base/accessible_words.h"
#include "platform/base/key_input.h"
#include "platform/draw/font_qt.h"
#include "platform/window/accessibility.h"
#include "platform/window/detail/menu_keys.h"
#include "platform/window/detail/window_make.h"
#include "platform/window/dialog_units.h"
#include "platform/window/frame_widget.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/program_resources.h"

#include <QApplication>

#include <vector>

namespace platform {
namespace {

// The point a template's position is measured from: the corner of the owner's client area on the
// screen, or the screen's origin without a usable owner.
QPoint DialogOrigin(Window* owner) {
    if (!IsWindow(owner) || !owner->client)
        return QPoint(0, 0);
    return owner->client->mapToGlobal(QPoint(0, 0));
}

// Asks isHidden, not isVisible: this runs before the dialog is shown, when no child is visible
// yet, and isHidden is true just for a child hidden itself.
Window* FirstTabStop(Window* dialog) {
    for (Window* child = dialog->first_child; child; child = child->next_sibling)
        if ((child->style & WS_TABSTOP) && child->widget && child->widget->isEnabled() &&
            !child->widget->isHidden())
            return child;
    return nullptr;
}

// Builds a dialog in a fixed order: window, WM_CREATE, controls, their accessible words,
// WM_INITDIALOG, focus, show. The program's handlers run in between and may destroy the dialog, so
// it is checked again after them, and null is returned if it is gone.
Window* MakeDialog(const DialogTemplate* source, Window* owner, DialogProc proc, bool modal) {
    if (!source || (owner && !IsWindow(owner)))
        return nullptr;
    const ClassRecord* window_class =
        source->class_name ? FindClass(source->class_name) : DialogClass();
    if (!window_class)
        return nullptr;
    // The font comes first because the dialog units, and with them each position and size below,
    // are derived from it.
    FontHandle font = source->font_face ? MakeDialogFont(source) : nullptr;
    DialogUnits units = DialogUnitsOf(font);
    std::uint16_t menu = source->menu ? source->menu : window_class->window_class.menu;
    QPoint corner = DialogOrigin(owner) + units.Point(source->x, source->y);
    Window* dialog = MakeTopLevel(window_class, source->caption, source->style, owner, corner,
                                  units.Size(source->cx, source->cy), menu);
    dialog->dialog_proc = proc;
    dialog->font = font;
    // The dialog class releases the font with the window; a private class's window
    // leaves it to its program (WM_GETFONT, then DeleteObject).
    if (window_class->kind == ClassKind::Dialog)
        dialog->template_font = font;
    if (font)
        dialog->widget->setFont(FontQFont(font));
    // Set before the window is shown. With an owner the box blocks the owner's windows; without
    // one it blocks the whole application.
    if (modal)
        dialog->widget->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    SendMessage(dialog, WM_CREATE, 0, 0);
    std::vector<Window*> made_controls;
    for (int i = 0; IsWindow(dialog) && i < source->control_count; ++i) {
        const ControlTemplate& control = source->controls[i];
        Window* made =
            MakeControl(dialog, control.kind, control.id, control.text, control.style,
                        units.Place(control.x, control.y, control.cx, control.cy), control.icon);
        // Entered even when null, so that index i stays in step with the template's control i, as
        // AttachAccessibility expects.
        made_controls.push_back(made);
        if (font)
            SendMessage(made, WM_SETFONT, reinterpret_cast<WParam>(font), 0);
    }
    if (!IsWindow(dialog))
        return nullptr;
    AttachAccessibility(*source, made_controls);
    Window* first = FirstTabStop(dialog);
    // A nonzero answer asks for the focus to go to the first tab stop; zero means the procedure
    // has placed it itself. The handler may have destroyed that control, hence the second check.
    if (SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WParam>(first), 0) && IsWindow(first))
        SetFocus(first);
    // A modal box is shown even without WS_VISIBLE, as its loop would otherwise wait on a window
    // the user cannot see.
    if (IsWindow(dialog) && (modal || (source->style & WS_VISIBLE)))
        ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog) ? dialog : nullptr;
}

// Climbs from the window through its parents, the dialog itself included. A null window belongs to
// no dialog, so the message EndDialog posts to wake the loop is not taken for dialog input.
bool BelongsTo(WindowHandle window, WindowHandle dialog) {
    for (Window* at = window; IsWindow(at); at = at->parent)
        if (at == dialog)
            return true;
    return false;
}

// The children that Tab visits, in sibling order. It is gathered anew for each move, so controls
// enabled, disabled or hidden meanwhile are accounted for.
std::vector<Window*> TabStops(Window* dialog) {
    std::vector<Window*> stops;
    for (Window* child = dialog->first_child; child; child = child->next_sibling)
        if ((child->style & WS_TABSTOP) && child->widget && child->widget->isEnabled() &&
            child->widget->isVisible())
            stops.push_back(child);
    return stops;
}

// The direct child of the dialog that holds the window (a combo box for its edit field).
Window* ControlOf(Window* dialog, Window* window) {
    while (IsWindow(window) && window->parent && window->parent != dialog)
        window = window->parent;
    return IsWindow(window) && window->parent == dialog ? window : nullptr;
}

void MoveFocus(Window* dialog, bool backwards) {
    std::vector<Window*> stops = TabStops(dialog);
    if (stops.empty())
        return;
    Window* now = ControlOf(dialog, GetFocus());
    // The size of the list stands for "not found": the focus is on no tab stop of this dialog, and
    // the move starts at the first stop, or at the last when going backwards.
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == now)
            at = i;
    std::size_t next = 0;
    if (at == stops.size())
        next = backwards ? stops.size() - 1 : 0;
    else
        next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    QWidget* widget = stops[next]->widget;
    widget->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// Enter presses the focused push button if there is one, else the first default button among the
// children. With neither, the dialog gets IDOK with a zero lparam. The button is not clicked
// itself: the dialog is sent the same WM_COMMAND a click reports.
void PressDefault(Window* dialog) {
    Window* focused = ControlOf(dialog, GetFocus());
    Window* target = nullptr;
    if (focused && focused->kind == ClassKind::Button &&
        (focused->control == ControlKind::PushButton ||
         focused->control == ControlKind::DefPushButton))
        target = focused;
    for (Window* child = dialog->first_child; !target && child; child = child->next_sibling)
        if (child->control == ControlKind::DefPushButton && child->kind == ClassKind::Button)
            target = child;
    if (!target) {
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        return;
    }
    // A disabled default button swallows Enter; IDOK is not sent in its place.
    if (target->widget && target->widget->isEnabled())
        SendMessage(dialog, WM_COMMAND, target->id, MakeCommandLParam(target->number, BN_CLICKED));
}

// Alt and a label's underlined letter: the focus goes to the control the label names, or
// else to the next tab stop after the label. True when a label has the letter.
bool FocusByMnemonic(Window* dialog, std::uint16_t key) {
    for (Window* label = dialog->first_child; label; label = label->next_sibling) {
        if (label->control != ControlKind::Label && label->control != ControlKind::GroupBox)
            continue;
        char caption[256] = "";
        SendMessage(label, WM_GETTEXT, sizeof caption, reinterpret_cast<LParam>(caption));
        if (MnemonicLetter(caption) != static_cast<char>(key))
            continue;
        Window* target = nullptr;
        // A control that names this label wins over its neighbours, wherever it stands among the
        // children.
        for (Window* named = dialog->first_child; named && !target; named = named->next_sibling)
            if (named->label == label)
                target = named;
        for (Window* next = label->next_sibling; next && !target; next = next->next_sibling)
            if (next->style & WS_TABSTOP)
                target = next;
        if (target && target->widget && target->widget->isEnabled() && target->widget->isVisible())
            target->widget->setFocus(Qt::ShortcutFocusReason);
        // True even when the target cannot take the focus: the letter is the label's, and the key
        // goes no further.
        return true;
    }
    return false;
}

} // namespace

WindowHandle CreateDialog(std::uint16_t template_id, WindowHandle owner, DialogProc proc) {
    return MakeDialog(FindDialogTemplate(template_id), owner, proc, false);
}

WindowHandle CreateDialogIndirect(const DialogTemplate* dialog_template, WindowHandle owner,
                                  DialogProc proc) {
    return MakeDialog(dialog_template, owner, proc, false);
}

int DialogBox(std::uint16_t template_id, WindowHandle owner, DialogProc proc) {
    return DialogBoxIndirect(FindDialogTemplate(template_id), owner, proc);
}

// Runs a message loop of its own until the dialog ends. Gives EndDialog's result, or -1 when the
// dialog could not be made, was destroyed without EndDialog, or a quit message came before it
// ended.
int DialogBoxIndirect(const DialogTemplate* dialog_template, WindowHandle owner, DialogProc proc) {
    // Taken before the dialog is made, since making it moves the focus.
    WindowHandle focus_before = GetFocus();
    Window* dialog = MakeDialog(dialog_template, owner, proc, true);
    if (!dialog)
        return -1;
    int result = -1;
    Message message;
    // IsWindow comes first: a handler may have destroyed the dialog, and its record may be read
    // only while it is still a window.
    while (IsWindow(dialog) && !dialog->dialog_ended) {
        if (!GetMessage(&message)) {
            PostQuitMessage(static_cast<int>(message.wparam)); // for the loop outside
            break;
        }
        if (!IsDialogMessage(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    if (IsWindow(dialog)) {
        if (dialog->dialog_ended)
            result = dialog->dialog_result;
        // EndDialog merely hides the box, so that the result can still be read from its record;
        // the window is destroyed here.
        DestroyWindow(dialog);
    }
    // The focus goes back where it was before the box, in the owner's window.
    if (IsWindow(focus_before))
        SetFocus(focus_before);
    else if (IsWindow(owner))
        SetFocus(owner);
    return result;
}

// Records the result and hides the dialog without destroying it. The loop in DialogBoxIndirect
// sees the flag and does the rest; a modeless dialog has no such loop and stays, hidden, until
// DestroyWindow.
int EndDialog(WindowHandle dialog, int result) {
    if (!IsWindow(dialog))
        return 0;
    dialog->dialog_result = result;
    dialog->dialog_ended = true;
    if (dialog->widget)
        dialog->widget->hide();
    // The modal loop may be waiting in GetMessage (a click ended it between messages): a
    // message of no window wakes it, and DispatchMessage drops it.
    PostMessage(nullptr, 0, 0, 0);
    return 1;
}

// Returns 1 when the message has been dealt with, dispatching included, so the caller must not
// dispatch it again; 0 leaves it to the caller.
int IsDialogMessage(WindowHandle dialog, const Message* message) {
    if (!message || !IsWindow(dialog) || !BelongsTo(message->window, dialog))
        return 0;
    if (message->message == WM_KEYDOWN) {
        std::uint32_t modifiers = KeyFlags(message->lparam) & (KEY_SHIFT | KEY_CTRL | KEY_ALT);
        switch (message->wparam) {
        case VK_TAB:
            // Shift only turns the direction round; Tab with Ctrl or Alt goes on as an ordinary
            // key.
            if (!(modifiers & (KEY_CTRL | KEY_ALT))) {
                MoveFocus(dialog, (modifiers & KEY_SHIFT) != 0);
                return 1;
            }
            break;
        case VK_RETURN:
            if (!modifiers) {
                PressDefault(dialog);
                return 1;
            }
            break;
        case VK_ESCAPE:
            if (!modifiers) {
                // The same command that DefDlgProc makes of WM_CLOSE, so a dialog procedure
                // handles cancelling in one place.
                SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                return 1;
            }
            break;
        }
    }
    // A label's letter before the menu's, as the dialog's own keys come first; the menu
    // still sees it, to know that Alt was not pressed alone.
    const bool by_label =
        message->message == WM_KEYDOWN &&
        (KeyFlags(message->lparam) & (KEY_SHIFT | KEY_CTRL | KEY_ALT)) == KEY_ALT &&
        FocusByMnemonic(dialog, static_cast<std::uint16_t>(message->wparam));
    // A key that drops a menu is the menu's: the focused field never sees it.
    if (MenuKeyStep(dialog, *message, by_label) && message->message == WM_KEYDOWN)
        return 1;
    if (by_label)
        return 1;
    TranslateMessage(message);
    DispatchMessage(message);
    return 1;
}

// The program's dialog procedure sees each message first, and a nonzero answer ends the handling.
// Zero passes the message to the defaults, except for WM_INITDIALOG, where zero is itself an
// answer: MakeDialog then leaves the focus alone.
LResult DefDlgProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    if (!IsWindow(dialog))
        return 0;
    if (dialog->dialog_proc) {
        LResult handled = dialog->dialog_proc(dialog, message, wparam, lparam);
        if (message == WM_INITDIALOG || handled || !IsWindow(dialog))
            return handled;
    }
    switch (message) {
    // Reached without a dialog procedure: 1 lets MakeDialog focus the first tab stop.
    case WM_INITDIALOG:
        return 1;
    case WM_CLOSE:
        // Closing becomes a Cancel command instead of the destruction DefWindowProc would carry
        // out, so the dialog procedure decides whether and with what result to end.
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    return DefWindowProc(dialog, message, wparam, lparam);
}

const ClassRecord* DialogClass() {
    // Static, so the pointer handed out stays valid for as long as windows refer to their class.
    static const ClassRecord dialog = {
        WindowClass{0, DefDlgProc, 0, 30, nullptr, nullptr, COLOR_BTNFACE + 1, 0, "#dialog"},
        ClassKind::Dialog};
    return &dialog;
}

} // namespace platform
