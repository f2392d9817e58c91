// The class table of the platform's controls: a row a control class, each in its file.
// The first row of a class name is the class's own (CreateWindow of "Button" makes a push
// button).
#include "platform/controls/controls.h"

#include "platform/window/control_classes.h"

namespace platform {

extern const ControlClass kButtonClass;   // button.cpp
extern const ControlClass kGroupBoxClass; // group_box.cpp
extern const ControlClass kStaticClass;   // static.cpp
extern const ControlClass kIconClass;     // icon.cpp
extern const ControlClass kComboBoxClass; // combo_box.cpp
extern const ControlClass kEditClass;     // edit.cpp
extern const ControlClass kListBoxClass;  // list_box.cpp

namespace {

const ControlClass* const kClasses[] = {
    &kButtonClass,   &kGroupBoxClass, &kStaticClass,  &kIconClass,
    &kComboBoxClass, &kEditClass,     &kListBoxClass,
};

} // namespace

void EnterControls() {
    EnterControlClasses(kClasses);
}

} // namespace platform
