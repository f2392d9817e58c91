// Windows made from dialog templates (template_types.h), positions converted from dialog
// units by the template's font. A template that names a class makes a window of that
// class: its procedure gets every message (no dialog manager: no Tab, no default button).
// Otherwise the window is of the platform's dialog class, whose procedure hands each
// message to the dialog procedure first and gives the default handling to what it
// leaves (answers 0 for); a close request there becomes command IDCANCEL (2).
//
// Making one: WM_CREATE to a class's procedure, the controls, WM_SETFONT to each when
// the template has a font, WM_INITDIALOG (when it answers non-zero the first tab-stop
// control gets the focus), then it is shown if the template says WS_VISIBLE (DialogBox
// shows it always).
#pragma once

#include "platform/base/template_types.h"
#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// A dialog procedure: 1 when it handled the message, 0 for the default handling (for
// WM_INITDIALOG: 1 to give the focus to the first tab-stop control).
using DialogProc = LResult (*)(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam);

// Modeless: made and returned at once; it lives in the program's message loop, which
// should offer it every message through IsDialogMessage. Null on failure.
WindowHandle CreateDialog(std::uint16_t template_id, WindowHandle owner, DialogProc proc);
WindowHandle CreateDialogIndirect(const DialogTemplate* dialog_template, WindowHandle owner,
                                  DialogProc proc);

// Modal: shows the dialog, runs a loop of its own (with IsDialogMessage) until EndDialog,
// destroys the dialog and answers EndDialog's result. The owner takes no input meanwhile.
// -1 when the dialog cannot be made, or when WM_QUIT arrives (it is posted again).
int DialogBox(std::uint16_t template_id, WindowHandle owner, DialogProc proc);
int DialogBoxIndirect(const DialogTemplate* dialog_template, WindowHandle owner, DialogProc proc);
// Ends the modal loop of the dialog with the result; 1 on success.
int EndDialog(WindowHandle dialog, int result);

// The keyboard of a dialog, for any message of the dialog or its controls: Tab and
// Shift+Tab move the focus between the enabled, shown WS_TABSTOP controls; Enter sends
// the command of the focused push button, else of the default push button; Esc sends
// IDCANCEL; Alt with a label's underlined letter focuses the control the label names (else
// the next tab stop after it); the menu bar's keys as TranslateMenuKey gives them. Every other
// message of the dialog is translated and dispatched here. 1 when the message was the dialog's (and
// is done with), 0 otherwise.
int IsDialogMessage(WindowHandle dialog, const Message* message);

// The dialog's procedure's default handling (the platform's dialog class procedure).
LResult DefDlgProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam);

} // namespace platform
