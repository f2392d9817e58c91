// Inside platform/ only: another program's text on the X server's CLIPBOARD, read over a
// connection of our own with a bound on the time. Qt waits for a clipboard owner that
// does not answer some five seconds a request, with the window frozen meanwhile; here an
// owner that has not handed over the whole text within the bound gives no text at all,
// never a part of it.
#pragma once

#include <QString>

class QLineEdit;

namespace platform {

inline constexpr int kClipboardWaitMs = 250;

// Whether the reads below serve this application: it runs on X, and the clipboard is
// another program's (our own text is Qt's to give, at once).
bool ReadsClipboardOverX11();

// The clipboard's whole text into text; false when there is none, or the owner did not
// hand it over in time.
bool ReadX11ClipboardText(QString& text);
// Whether the owner offers text, as it answers within the time.
bool X11ClipboardHasText();

// A paste into an edit field (its paste command or its paste key), as the field's own
// paste does, with the text read as above when the reads serve and from Qt otherwise.
void PasteIntoEdit(QLineEdit* edit);

} // namespace platform
