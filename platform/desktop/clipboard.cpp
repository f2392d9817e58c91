/*
 * Gives the program a clipboard of plain text, opened and closed by calls, on top of Qt's desktop
 * clipboard. Setting, reading and emptying work only between OpenClipboard and CloseClipboard, and
 * all of them share one static state; asking whether text is available needs no opening. Text
 * crosses as Latin-1 in global blocks, and the block last set or read belongs to the clipboard
 * until another replaces it or the clipboard is emptied.
 */
#include "platform/desktop/clipboard.h"

#include "platform/desktop/detail/clipboard_block_owner.h"
#include "platform/window/clipboard_x11.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <cstring>

namespace platform {

namespace {

struct ClipboardState {
    int open = 0;
    int emptied = 0;             // emptied while open: the desktop is told at the set or the close
    GlobalHandle held = nullptr; // the block last set or read; the clipboard owns it
};
ClipboardState clipboard_state;

QClipboard* DesktopClipboard() {
    // A plain QCoreApplication is not enough: Qt's clipboard needs the GUI application, and
    // without one opening fails.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

// Frees the block held before, so a handle from an earlier set or read is dead after the next one;
// null only lets go.
void Hold(GlobalHandle block) {
    if (clipboard_state.held)
        FreeClipboardBlock(clipboard_state.held);
    clipboard_state.held = block;
    if (block)
        GiveBlockToClipboard(block);
}

} // namespace

int OpenClipboard(WindowHandle) {
    // Opening does not nest: a second open before the close returns 0.
    if (clipboard_state.open || !DesktopClipboard())
        return 0;
    clipboard_state.open = 1;
    return 1;
}

int CloseClipboard() {
    if (!clipboard_state.open)
        return 0;
    // Reached with the flag still set only if no text was successfully set after the emptying.
    if (clipboard_state.emptied)
        DesktopClipboard()->clear(QClipboard::Clipboard);
    clipboard_state.open = 0;
    clipboard_state.emptied = 0;
    return 1;
}

int EmptyClipboard() {
    if (!clipboard_state.open)
        return 0;
    Hold(nullptr);
    clipboard_state.emptied = 1;
    return 1;
}

GlobalHandle SetClipboardData(unsigned format, GlobalHandle block) {
    if (!clipboard_state.open || format != CF_TEXT || !block)
        return nullptr;
    const char* bytes = GlobalLock(block);
    const std::size_t size = GlobalSize(block);
    const void* end = std::memchr(bytes, 0, size);
    // The text ends at the first zero byte, or at the block's size if there is none: "abc" and a
    // zero in a block of 8 bytes gives length 3.
    const auto length = end ? static_cast<const char*>(end) - bytes : static_cast<qsizetype>(size);
    QClipboard* clipboard = DesktopClipboard();
    clipboard->setText(QString::fromLatin1(bytes, length), QClipboard::Clipboard);
    GlobalUnlock(block);
    // The desktop may refuse the claim (another program took the clipboard later); the
    // block then stays the caller's.
    if (!clipboard->ownsClipboard())
        return nullptr;
    // Without this the close would clear the text just set.
    clipboard_state.emptied = 0;
    Hold(block);
    return block;
}

GlobalHandle GetClipboardData(unsigned format) {
    // After an emptying the desktop may still hold the old text until the close, so the flag must
    // hide it here.
    if (!clipboard_state.open || format != CF_TEXT || clipboard_state.emptied)
        return nullptr;
    QString desktop_text;
    if (ReadsClipboardOverX11()) {
        if (!ReadX11ClipboardText(desktop_text))
            return nullptr;
    } else {
        const QMimeData* data = DesktopClipboard()->mimeData(QClipboard::Clipboard);
        if (!data || !data->hasText())
            return nullptr;
        desktop_text = data->text();
    }
    const QByteArray text = desktop_text.toLatin1();
    // One byte more than the text, zeroed by GMEM_ZEROINIT, ends the string: 3 characters take 4
    // bytes.
    GlobalHandle block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), text.constData(), text.size());
    GlobalUnlock(block);
    // The caller gets the handle but must not free it, as the next Hold does.
    Hold(block);
    return block;
}

int IsClipboardFormatAvailable(unsigned format) {
    QClipboard* clipboard = DesktopClipboard();
    if (format != CF_TEXT || !clipboard)
        return 0;
    if (ReadsClipboardOverX11())
        return X11ClipboardHasText() ? 1 : 0;
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    return data && data->hasText() ? 1 : 0;
}

} // namespace platform
