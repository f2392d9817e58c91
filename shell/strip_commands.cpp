/*
 * Runs copy, save, print and clear on the strip held in the shell; only clearing changes it. Copy
 * and save start from the same StripText, re-encoded for the clipboard alone, while printing
 * gathers the lines one by one. Dialogs and message boxes take their owner from one helper.
 */
#include "shell/strip_commands.h"

#include "core/paper_strip.h"
#include "platform/desktop/msgbox.h"
#include "platform/desktop/print_text.h"
#include "shell/keypad_shell.h"
#include "shell/save_text_as.h"
#include "shell/strip_window.h"

#include <string>
#include <vector>

namespace shell {

using namespace platform;

namespace {

// The window the strip's dialogs and messages stand over: its own, or the keypad.
WindowHandle Owner(const KeypadShell& shell) {
    return shell.strip_window.window != nullptr ? shell.strip_window.window : shell.window;
}

// The clipboard's text is Latin-1, which holds the signs of multiplication and division;
// other characters of a function key's name become "?".
std::string Latin1(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (length == 1) {
            text += static_cast<char>(lead);
        } else if (length == 2 && lead <= 0xC3 && at + 1 < utf8.size()) {
            // A lead byte up to 0xC3 keeps the result within one byte: C3 97, the multiplication
            // sign, gives 0xC0 | 0x17 = 0xD7.
            text += static_cast<char>(((lead & 0x1F) << 6) | (utf8[at + 1] & 0x3F));
        } else {
            text += '?';
        }
        // Steps over the whole sequence, so a three-byte character leaves one "?", not three; at
        // may pass the end when the last sequence is cut short.
        at += length;
    }
    return text;
}

} // namespace

void CopyStripCommand(KeypadShell& shell) {
    // The size is tested first, so an empty strip beeps without replacing what the clipboard
    // holds.
    if (core::StripSize(shell.strip) == 0 ||
        !shell.host.ClipboardSetText(Latin1(core::StripText(shell.strip)))) {
        shell.host.Beep();
    }
}

void SaveStripAsCommand(KeypadShell& shell) {
    SaveAsRequest request{Owner(shell), "Save strip as", "Text files (*.txt);;All files (*)",
                          "strip.txt", "strip"};
    std::string path;
    if (ChooseSavePath(shell, request, path)) {
        SaveTextOrSay(request, path, core::StripText(shell.strip));
    }
}

void PrintStripCommand(KeypadShell& shell) {
    std::vector<std::string> lines;
    lines.reserve(core::StripSize(shell.strip));
    for (std::size_t i = 0; i < core::StripSize(shell.strip); ++i) {
        lines.push_back(core::StripLineText(core::StripLineAt(shell.strip, i)));
    }
    PrintRequest request;
    request.owner = Owner(shell);
    request.caption = "Print strip";
    request.title = "Paper strip";
    // The request holds only a pointer, so lines must outlive the PrintLines call.
    request.lines = &lines;
    std::string problem;
    switch (PrintLines(request, problem)) {
    case PrintResult::Failed:
        MessageBox(Owner(shell), "The strip could not be printed.", "Quorvane",
                   MB_OK | MB_ICONSTOP);
        break;
    case PrintResult::Unavailable: {
        const std::string text =
            "The strip cannot be printed: the print module could not be loaded.\n\n" + problem;
        MessageBox(Owner(shell), text.c_str(), "Quorvane", MB_OK | MB_ICONSTOP);
        break;
    }
    case PrintResult::Printed:
    case PrintResult::Cancelled:
        break;
    }
}

void ClearStripCommand(KeypadShell& shell) {
    core::ClearStrip(shell.strip);
    // Must follow the clearing: the reload gives the list the number of lines the strip holds at
    // that moment.
    ReloadStripWindow(shell);
}

} // namespace shell
