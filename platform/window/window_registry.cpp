// The registry of live windows and classes, the tree of children and the widgets that
// show each window.
#include "platform/window/control_classes.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window_record.h"
#include "platform/window/window_tree.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

struct Registry {
    // IsWindow answers from this set alone.
    std::unordered_set<Window*> live;
    std::vector<Window*> top_levels; // in creation order
    std::vector<Window*> graveyard;  // records of destroyed windows, freed at the end
    // Several widgets can lead to one window: its frame, its client area and its icon.
    std::unordered_map<const QWidget*, Window*> by_widget;
    std::unordered_map<std::uint16_t, Window*> by_number;
    // 0 is never given out, since HandleNumber answers 0 for no window.
    std::uint16_t next_number = 1;
    // Windows keep pointers to these records. A map does not move its elements when others are
    // added, so registering more classes leaves those pointers valid.
    std::map<std::string, ClassRecord> classes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Makes class names compare without regard to case; null becomes the empty name. The lambda takes
// an unsigned char because tolower is undefined for negative values, which a plain char can hold.
std::string Folded(const char* name) {
    std::string folded = name ? name : "";
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

// After 65535 the counter wraps to 0, so the next call steps over 0 and over numbers still in use
// by long-lived windows. The search ends only if some number is free, which means fewer than 65535
// registered windows.
std::uint16_t FreshNumber(Registry& registry) {
    while (registry.next_number == 0 || registry.by_number.count(registry.next_number))
        ++registry.next_number;
    return registry.next_number++;
}

} // namespace

int RegisterClass(const WindowClass* window_class) {
    if (!window_class || !window_class->proc || !window_class->name || !*window_class->name)
        return 0;
    Registry& registry = TheRegistry();
    std::string key = Folded(window_class->name);
    // FindClass also covers the control classes, so a program cannot register its own "button"
    // over the platform's "Button".
    if (registry.classes.count(key) || FindClass(window_class->name) != nullptr)
        return 0;
    ClassRecord& record = registry.classes[key];
    // The structure is copied, but its name stays a pointer to the caller's characters; the map
    // key holds its own copy of the folded text.
    record.window_class = *window_class;
    record.kind = ClassKind::Registered;
    return 1;
}

const ClassRecord* FindClass(const char* name) {
    Registry& registry = TheRegistry();
    const std::string key = Folded(name);
    auto found = registry.classes.find(key);
    if (found != registry.classes.end())
        return &found->second;
    // The first row of a name is its class's own (a "Button" makes push buttons).
    for (const ControlClass* row : ControlClasses())
        if (Folded(row->record.window_class.name) == key)
            return &row->record;
    return nullptr;
}

// Appends the window to its parent's children, or to the top-level list when there is no parent;
// that keeps both in creation order, which GetWindow and GetDlgItem rely on. The class must not be
// null.
Window* NewWindow(const ClassRecord* window_class, std::uint32_t style, Window* parent,
                  Window* owner, std::uint16_t id) {
    Registry& registry = TheRegistry();
    auto* window = new Window;
    window->window_class = window_class;
    window->kind = window_class->kind;
    window->proc = window_class->window_class.proc;
    window->style = style;
    window->parent = parent;
    window->owner = owner;
    window->id = id;
    window->number = FreshNumber(registry);
    // Signal connections made with this object as context end when ForgetWindow deletes it.
    window->link = new QObject;
    registry.live.insert(window);
    registry.by_number[window->number] = window;
    if (parent) {
        if (parent->last_child)
            parent->last_child->next_sibling = window;
        else
            parent->first_child = window;
        parent->last_child = window;
    } else {
        registry.top_levels.push_back(window);
    }
    return window;
}

// The desktop stays live and keeps its number, but leaves the top-level list, so FindWindow and
// TopLevelWindows do not come across it.
Window* NewDesktopWindow(const ClassRecord* window_class) {
    Window* desktop = NewWindow(window_class, WS_POPUP | WS_VISIBLE, nullptr, nullptr, 0);
    auto& tops = TheRegistry().top_levels;
    tops.erase(std::remove(tops.begin(), tops.end(), desktop), tops.end());
    return desktop;
}

void AttachWidget(Window* window, QWidget* widget, QWidget* client) {
    window->widget = widget;
    window->client = client;
    MapWidget(widget, window);
    // A control's client is its own widget, which is already entered.
    if (client != widget)
        MapWidget(client, window);
}

void MapWidget(QWidget* widget, Window* window) {
    TheRegistry().by_widget[widget] = window;
}
void UnmapWidget(QWidget* widget) {
    TheRegistry().by_widget.erase(widget);
}

// Call it after the children are gone: it unlinks this window alone and does not touch theirs. The
// record itself stays readable, which DestroyWindow needs because it still frees the menu and font
// afterwards.
void ForgetWindow(Window* window) {
    Registry& registry = TheRegistry();
    if (Window* parent = window->parent) {
        Window* before = nullptr;
        // Siblings are linked one way, so the one before has to be searched for. With children A,
        // B, C, removing C finds B, which becomes last_child; removing A finds none, so
        // first_child becomes B.
        for (Window* child = parent->first_child; child && child != window;
             child = child->next_sibling)
            before = child;
        (before ? before->next_sibling : parent->first_child) = window->next_sibling;
        if (parent->last_child == window)
            parent->last_child = before;
    } else {
        auto& tops = registry.top_levels;
        tops.erase(std::remove(tops.begin(), tops.end(), window), tops.end());
    }
    // For a control the first two are the same widget, and the second erase finds nothing to do.
    for (QWidget* widget :
         {window->widget.data(), window->client.data(), window->icon_window.data()})
        if (widget)
            UnmapWidget(widget);
    registry.live.erase(window);
    registry.by_number.erase(window->number);
    // The widget may live on until the event loop deletes it; cutting the connections now keeps
    // its signals from reaching a dead record.
    delete window->link;
    window->link = nullptr;
    registry.graveyard.push_back(window);
}

std::vector<Window*> TopLevelWindows() {
    return TheRegistry().top_levels;
}

// From here on a new window may receive the address of an old handle, and IsWindow would then
// accept that handle. It must not run while a DestroyWindow call is still using its record.
void FreeDestroyedWindows() {
    Registry& registry = TheRegistry();
    for (Window* window : registry.graveyard)
        delete window;
    registry.graveyard.clear();
}

// The pointer is only compared, not followed, so a stale handle can be tested too.
int IsWindow(WindowHandle window) {
    return window && TheRegistry().live.count(window) ? 1 : 0;
}

std::uint16_t HandleNumber(WindowHandle window) {
    return IsWindow(window) ? window->number : 0;
}

// A destroyed window's number finds nothing until FreshNumber hands it out again, which happens
// only after the counter has gone round.
WindowHandle WindowFromHandleNumber(std::uint16_t number) {
    auto found = TheRegistry().by_number.find(number);
    return found == TheRegistry().by_number.end() ? nullptr : found->second;
}

WindowHandle GetWindow(WindowHandle window, unsigned relation) {
    if (!IsWindow(window))
        return nullptr;
    switch (relation) {
    case GW_CHILD:
        return window->first_child;
    case GW_HWNDNEXT:
        // Top-level windows are not linked through next_sibling; their order is that of the
        // registry's list. The desktop is not in it and so has no next window.
        if (window->parent)
            return window->next_sibling;
        {
            auto& tops = TheRegistry().top_levels;
            auto at = std::find(tops.begin(), tops.end(), window);
            return at == tops.end() || at + 1 == tops.end() ? nullptr : *(at + 1);
        }
    }
    return nullptr;
}

WindowHandle GetParent(WindowHandle window) {
    if (!IsWindow(window))
        return nullptr;
    return window->parent ? window->parent : window->owner;
}

WindowHandle GetDlgItem(WindowHandle dialog, int id) {
    if (!IsWindow(dialog))
        return nullptr;
    // With duplicate identifiers the child created first wins. Stored identifiers run from 0 to
    // 65535, so asking for -1 finds nothing, even if a control was given 65535.
    for (Window* child = dialog->first_child; child; child = child->next_sibling)
        if (child->id == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(WindowHandle window) {
    return IsWindow(window) ? window->id : 0;
}

LParam GetWindowLong(WindowHandle window, int index) {
    if (!IsWindow(window))
        return 0;
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LParam>(window->proc);
    case GWL_ID:
        return window->id;
    case GWL_STYLE:
        return static_cast<LParam>(window->style);
    }
    return 0;
}

LParam SetWindowLong(WindowHandle window, int index, LParam value) {
    if (!IsWindow(window))
        return 0;
    LParam previous = GetWindowLong(window, index);
    switch (index) {
    case GWL_WNDPROC:
        // A zero value leaves the procedure in place, though the current one is still answered; a
        // window thus cannot lose its procedure this way.
        if (value)
            window->proc = reinterpret_cast<WindowProc>(value);
        break;
    case GWL_ID:
        // Only the low 16 bits are kept: 0x10005 is stored as 5.
        window->id = static_cast<std::uint16_t>(value);
        break;
    case GWL_STYLE:
        // Changes the record alone; the window flags and the state of the widget stay as they
        // were.
        window->style = static_cast<std::uint32_t>(value);
        break;
    default:
        return 0;
    }
    return previous;
}

LResult CallWindowProc(WindowProc proc, WindowHandle window, unsigned message, WParam wparam,
                       LParam lparam) {
    return proc && IsWindow(window) ? proc(window, message, wparam, lparam) : 0;
}

// A null class name matches every class, while an unknown one finds nothing. Class names ignore
// case through FindClass, but the caption must match exactly.
WindowHandle FindWindow(const char* class_name, const char* caption) {
    const ClassRecord* wanted = class_name ? FindClass(class_name) : nullptr;
    if (class_name && !wanted)
        return nullptr;
    for (Window* window : TheRegistry().top_levels) {
        // A window stays listed until the end of DestroyWindow, so one that is on its way out is
        // passed over. Each class has a single record, so comparing pointers is enough.
        if (window->destroying || (wanted && window->window_class != wanted))
            continue;
        if (caption &&
            (!window->widget || window->widget->windowTitle() != QString::fromUtf8(caption)))
            continue;
        return window;
    }
    return nullptr;
}

QWidget* WidgetOf(WindowHandle window) {
    // Also null once Qt has deleted the widget, because the record holds it through a QPointer.
    return IsWindow(window) ? window->widget : nullptr;
}
QWidget* ClientWidgetOf(WindowHandle window) {
    return IsWindow(window) ? window->client : nullptr;
}

WindowHandle WindowOf(const QWidget* widget) {
    auto& map = TheRegistry().by_widget;
    // The map is asked before the test for a separate window, otherwise a frame, being a window
    // itself, would never be found. An unregistered widget inside a control leads up to that
    // control.
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        auto found = map.find(at);
        if (found != map.end())
            return found->second;
        // A window of its own (a message box, the font dialog) is not ours even when one
        // of ours owns it; a popup (a combo box's list) belongs to its box.
        if (at->isWindow() && at->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

WindowHandle FocusWindowOf(const QWidget* widget) {
    Window* window = WindowOf(widget);
    // The edit field is the box's first child; a box without one answers for itself.
    if (window && window->kind == ClassKind::ComboBox && window->first_child)
        return window->first_child;
    return window;
}

} // namespace platform
