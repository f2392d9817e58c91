#include "shell/strip_window.h"

#include "core/paper_strip.h"
#include "platform/window/beep.h"
#include "platform/window/dialog.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "shell/keypad_shell.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace shell {

using namespace platform;

namespace {

constexpr int kGapBesideKeypad = 8;
constexpr unsigned kCatchUp = WM_USER + 1; // posted to the strip's window

void CatchUp(KeypadShell& shell);

// The list's line of that index, the oldest kept first.
bool GiveLine(const core::PaperStrip& strip, WParam index, TextBuffer* buffer) {
    if (!buffer || buffer->size == 0 || index >= core::StripSize(strip))
        return false;
    std::string line = core::StripLineText(core::StripLineAt(strip, index));
    std::size_t length = std::min(line.size(), buffer->size - 1);
    std::memcpy(buffer->text, line.data(), length);
    buffer->text[length] = '\0';
    return true;
}

// Its buttons run the commands of the keypad's menu, through the keypad window as the
// menu's items do; Esc and the close button close it.
LResult StripDialogProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    KeypadShell& shell = TheShell();
    switch (message) {
    case WM_INITDIALOG:
        return 1;
    case kCatchUp:
        shell.strip_window.catch_up_posted = false;
        CatchUp(shell);
        return 1;
    case WM_GETLISTLINE:
        return GiveLine(shell.strip, wparam, reinterpret_cast<TextBuffer*>(lparam)) ? 1 : 0;
    case WM_DESTROY:
        // Closed, or destroyed with the keypad at the end of the run: where it stood is kept.
        NoteStripWindow(shell);
        shell.strip_window.window = nullptr;
        return 0;
    case WM_COMMAND:
        if (wparam != resources::kStripLines && dialog == shell.strip_window.window) {
            WParam command = wparam == IDCANCEL ? core::kCmdPaperStrip : wparam;
            SendMessage(shell.window, WM_COMMAND, command, 0);
        }
        return 1;
    }
    return 0;
}

// Where the window stood last, while its corner is on the desktop; else beside the keypad,
// to its right where the desktop has room, to its left otherwise.
void Place(KeypadShell& shell, WindowHandle window) {
    const ShellSettings& settings = shell.settings;
    Rect desktop;
    Rect own;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(window, &own);
    int width = own.right - own.left;
    int left = settings.strip_left;
    int top = settings.strip_top;
    if (left < desktop.left || left >= desktop.right - kGapBesideKeypad || top < desktop.top ||
        top >= desktop.bottom - kGapBesideKeypad) {
        Rect keypad;
        GetWindowRect(shell.window, &keypad);
        left = keypad.right + kGapBesideKeypad;
        if (left + width > desktop.right) {
            left = std::max<int>(desktop.left, keypad.left - kGapBesideKeypad - width);
        }
        top = keypad.top;
    }
    SetWindowPos(window, HWND_TOP, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

FontHandle MakeLineFont() {
    LogFont request;
    request.height = -13;
    request.pitch_and_family = FIXED_PITCH | FF_MODERN;
    std::strcpy(request.face_name, "Courier New");
    return CreateFontIndirect(&request);
}

// The list is told how many lines the strip holds and how many of them are new.
void CountLines(KeypadShell& shell, std::uint64_t added) {
    std::size_t size = core::StripSize(shell.strip);
    SendDlgItemMessage(shell.strip_window.window, resources::kStripLines, LB_SETCOUNT,
                       static_cast<WParam>(size),
                       static_cast<LParam>(std::min<std::uint64_t>(added, size)));
    shell.strip_window.lines_shown = shell.strip.lines_added;
}

// focus: the user asked for it, and its lines take the keys.
void Open(KeypadShell& shell, bool focus) {
    WindowHandle window = CreateDialog(resources::kStripDialog, shell.window, StripDialogProc);
    if (window == nullptr) {
        MessageBeep(0);
        return;
    }
    StripWindow& strip_window = shell.strip_window;
    strip_window.window = window;
    strip_window.font = MakeLineFont();
    SendDlgItemMessage(window, resources::kStripLines, WM_SETFONT,
                       reinterpret_cast<WParam>(strip_window.font), 0);
    ReloadStripWindow(shell);
    Place(shell, window);
    ShowWindow(window, SW_SHOWNORMAL);
    if (focus) {
        SetFocus(GetDlgItem(window, resources::kStripLines));
    }
    shell.settings.strip_open = true;
}

void Close(KeypadShell& shell) {
    StripWindow& strip_window = shell.strip_window;
    DestroyWindow(strip_window.window);
    strip_window.catch_up_posted = false;
    DeleteObject(strip_window.font);
    strip_window.font = nullptr;
    shell.settings.strip_open = false;
}

} // namespace

void PaperStripCommand(KeypadShell& shell) {
    if (shell.strip_window.window != nullptr) {
        Close(shell);
    } else {
        Open(shell, true);
    }
}

void RestoreStripWindow(KeypadShell& shell) {
    if (shell.settings.strip_open) {
        Open(shell, false);
    }
}

void RefreshStripWindow(KeypadShell& shell) {
    StripWindow& strip_window = shell.strip_window;
    if (strip_window.window == nullptr || strip_window.catch_up_posted ||
        shell.strip.lines_added == strip_window.lines_shown) {
        return;
    }
    strip_window.catch_up_posted = PostMessage(strip_window.window, kCatchUp, 0, 0) != 0;
}

namespace {

void CatchUp(KeypadShell& shell) {
    StripWindow& strip_window = shell.strip_window;
    const core::PaperStrip& strip = shell.strip;
    if (strip_window.window == nullptr || strip.lines_added == strip_window.lines_shown) {
        return;
    }
    CountLines(shell, strip.lines_added - strip_window.lines_shown);
}

} // namespace

void ReloadStripWindow(KeypadShell& shell) {
    StripWindow& strip_window = shell.strip_window;
    if (strip_window.window == nullptr) {
        return;
    }
    SendDlgItemMessage(strip_window.window, resources::kStripLines, LB_RESETCONTENT, 0, 0);
    CountLines(shell, core::StripSize(shell.strip));
}

void NoteStripWindow(KeypadShell& shell) {
    Rect place;
    if (shell.strip_window.window != nullptr && GetWindowRect(shell.strip_window.window, &place)) {
        shell.settings.strip_left = place.left;
        shell.settings.strip_top = place.top;
    }
}

} // namespace shell
