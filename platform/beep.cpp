#include "platform/beep.h"

#include <QApplication>

namespace platform {

namespace {
unsigned long beeps_sounded = 0;
}

void MessageBeep(unsigned) {
    ++beeps_sounded;
    // Without a GUI application there is no desktop to ring; the count still records it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

unsigned long BeepCount() {
    return beeps_sounded;
}

} // namespace platform
