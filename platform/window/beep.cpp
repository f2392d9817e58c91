#include "platform/window/beep.h"

#include <QApplication>

namespace platform {

namespace {
unsigned long beeps_sounded = 0;
unsigned long bells_rung = 0;
int burst_depth = 0;
bool burst_rang = false;
} // namespace

void MessageBeep(unsigned) {
    ++beeps_sounded;
    if (burst_depth > 0 && burst_rang)
        return;
    burst_rang = burst_depth > 0;
    // Without a GUI application there is no desktop to ring; the count still records it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        ++bells_rung;
        QApplication::beep();
    }
}

unsigned long BeepCount() {
    return beeps_sounded;
}

void BeginBeepBurst() {
    if (burst_depth++ == 0)
        burst_rang = false;
}

void EndBeepBurst() {
    if (burst_depth > 0)
        --burst_depth;
}

unsigned long BellsRung() {
    return bells_rung;
}

} // namespace platform
