// Inside platform/ only: the record behind a WindowHandle and the registry of live
// windows. The record holds what is not the widget's to keep: the procedures, the
// place in the tree, the identifier, the style, the menu, the modal state.
#pragma once

#include "platform/draw/font.h"
#include "platform/window/dialog.h"
#include "platform/window/window.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace platform {

// The platform's own classes; a registered class is Registered.
enum class ClassKind : std::uint8_t { Registered, Dialog, Button, Static, ComboBox, Edit, ListBox };

struct ControlClass;
struct ClassRecord {
    WindowClass window_class;
    ClassKind kind = ClassKind::Registered;
    const ControlClass* control = nullptr; // the row of a control class (control_classes.h)
};

struct Window {
    WindowProc proc = nullptr;
    DialogProc dialog_proc = nullptr;
    const ClassRecord* window_class = nullptr;
    ClassKind kind = ClassKind::Registered;
    ControlKind control = ControlKind::Label; // controls only
    Window* parent = nullptr;                 // controls: the window they sit in
    Window* owner = nullptr;                  // top-level windows: their owner
    Window* first_child = nullptr;
    Window* last_child = nullptr;
    Window* next_sibling = nullptr;
    std::uint16_t id = 0;
    std::uint16_t number = 0; // HandleNumber
    std::uint32_t style = 0;
    QPointer<QWidget> widget;      // the frame of a top-level window, a control's widget
    QPointer<QWidget> client;      // where controls go; the widget itself for controls
    QPointer<QWidget> icon_window; // set while minimised
    QObject* link = nullptr;       // context of the widgets' signal connections
    MenuHandle menu = nullptr;
    FontHandle font = nullptr;          // last WM_SETFONT
    FontHandle template_font = nullptr; // a dialog-class window's own template font
    // Controls of a template: their accessibility words, their template caption, and the
    // control whose text names them.
    const ControlAccess* access = nullptr;
    const char* template_text = nullptr;
    Window* label = nullptr;
    std::vector<KeyTableHandle> key_tables; // top-level windows: the key tables in force
    int dropped_height = 0;                 // combo boxes: their height with the list dropped down
    int dialog_result = 0;
    bool dialog_ended = false;
    bool destroying = false;
};

// Makes the record and enters it in the registry (a fresh handle number); the widgets
// are the caller's to make and then enter with AttachWidget.
Window* NewWindow(const ClassRecord* window_class, std::uint32_t style, Window* parent,
                  Window* owner, std::uint16_t id);
// The desktop's record: a window of no widget, among no top-level windows.
Window* NewDesktopWindow(const ClassRecord* window_class);
void AttachWidget(Window* window, QWidget* widget, QWidget* client);
// Enters another widget (an icon window, a combo box's edit field) as showing the window.
void MapWidget(QWidget* widget, Window* window);
void UnmapWidget(QWidget* widget);

// A registered class, else a control class of the table (control_classes.h), by name.
const ClassRecord* FindClass(const char* name);
// The class of the dialogs made from templates.
const ClassRecord* DialogClass();

// Whether the window is a top-level window (not a control).
inline bool IsTopLevel(const Window* window) {
    return window->parent == nullptr;
}

// The top-level window a control sits in; the window itself for a top-level window.
inline Window* TopLevelOf(Window* window) {
    while (window && window->parent)
        window = window->parent;
    return window;
}

} // namespace platform
