/*
 * Builds the two fonts of the keypad, hands them to the controls and measures them for the layout.
 * Both requests are written into the one record in shell.fonts, so the order matters: the display
 * font is created before the record is changed for the button font. MeasureKeypadFonts needs both
 * fonts to exist already.
 */
#include "shell/keypad_fonts.h"

#include "platform/draw/draw_context.h"
#include "platform/draw/font_metrics.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/layout.h"

#include <cstring>

namespace shell {

using namespace platform;

void SetRequestFace(LogFont& request, const char* face) {
    std::size_t length = std::strlen(face);
    // One byte is kept back for the ending null; a longer name is cut, not refused.
    if (length > sizeof request.face_name - 1) {
        length = sizeof request.face_name - 1;
    }
    std::memcpy(request.face_name, face, length);
    request.face_name[length] = '\0';
}

void FillDisplayFontRequest(LogFont& request, int height, int width) {
    // Clears the whole record first, so nothing from an earlier request, such as italic, carries
    // over to the display font.
    request = LogFont{};
    request.height = static_cast<std::int16_t>(height);
    request.width = static_cast<std::int16_t>(width);
    request.weight = FW_BOLD;
    request.char_set = ANSI_CHARSET;
    request.out_precision = OUT_TT_PRECIS;
    request.clip_precision = CLIP_TT_ALWAYS;
    request.quality = DEFAULT_QUALITY;
    request.pitch_and_family = FIXED_PITCH | FF_MODERN;
    SetRequestFace(request, "Courier New");
}

void FillButtonFontRequest(LogFont& request, const ShellSettings& settings, int height) {
    // Unlike the display request, this one is not cleared: width, character set, precision and
    // quality stay as they were, so the record must be filled before the call.
    request.height = static_cast<std::int16_t>(height);
    request.weight = settings.font_weight;
    request.italic = settings.italic ? 1 : 0;
    request.pitch_and_family = DEFAULT_PITCH | FF_DONTCARE;
    SetRequestFace(request, settings.font_name);
}

static int ScreenPixelsPerInch(WindowHandle window) {
    DCHandle dc = GetDC(window);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    // A context from GetDC has to be given back, so the value is read into dpi first.
    ReleaseDC(window, dc);
    return dpi;
}

void MakeKeypadFonts(KeypadShell& shell) {
    KeypadFonts& fonts = shell.fonts;
    int dpi = ScreenPixelsPerInch(shell.window);
    // The width of 0 lets the system choose the character width that suits the height.
    FillDisplayFontRequest(fonts.request, FontRequestHeight(shell.settings.font_size, dpi), 0);
    fonts.display = CreateFontIndirect(&fonts.request);
    FillButtonFontRequest(fonts.request, shell.settings,
                          FontRequestHeight(shell.settings.font_size, dpi));
    // The record is left describing the button font, and the font command later opens its dialog
    // on it.
    fonts.button = CreateFontIndirect(&fonts.request);
    GiveFontsToControls(shell);
}

void GiveFontsToControls(KeypadShell& shell) {
    // The controls keep using the handle they are sent, so a font must not be released while it is
    // still theirs to draw with.
    for (const LayoutEntry& entry : kLayoutTable) {
        SendDlgItemMessage(shell.window, entry.command, WM_SETFONT,
                           reinterpret_cast<WParam>(shell.fonts.button), 1);
    }
    if (shell.fonts.display) {
        SendDlgItemMessage(shell.window, kDisplayControl, WM_SETFONT,
                           reinterpret_cast<WParam>(shell.fonts.display), 1);
    }
}

void MeasureKeypadFonts(KeypadShell& shell) {
    DCHandle dc = GetDC(shell.window);
    // The context's first font is kept so that it can be put back after measuring.
    FontHandle own = SelectObject(dc, shell.fonts.button);
    TextMetrics button;
    GetTextMetrics(dc, &button);
    SelectObject(dc, shell.fonts.display);
    TextMetrics display;
    GetTextMetrics(dc, &display);
    // Takes the display font out of the context before it is released; the system font stands in
    // if no earlier font was returned.
    SelectObject(dc, own ? own : SystemFont());
    ReleaseDC(shell.window, dc);
    shell.fonts.units =
        MeasureLayoutUnits(button.ave_char_width, button.height, display.ave_char_width);
}

// Takes the handle by reference so that the caller's own copy is emptied, not just a local one.
void ReleaseFont(FontHandle& font) {
    if (font) {
        DeleteObject(font);
        font = nullptr;
    }
}

} // namespace shell
