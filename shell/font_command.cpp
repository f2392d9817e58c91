#include "shell/font_command.h"

#include "platform/desktop/font_dialog.h"
#include "platform/draw/draw_context.h"
#include "platform/draw/font_metrics.h"
#include "platform/window/window.h"
#include "shell/apply_configuration.h"
#include "shell/keypad_fonts.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

// The dialog opens on the button font's request, limited to 8 to 24 points. True when the
// user chose a font; the record then holds the choice and point_tenths its size.
static bool AskFont(KeypadShell& shell, int& point_tenths) {
    SetRequestFace(shell.fonts.request, shell.settings.font_name);
    ChooseFontRequest choose;
    choose.owner = shell.window;
    choose.log_font = &shell.fonts.request;
    choose.flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ANSIONLY | CF_LIMITSIZE;
    choose.size_min = 8;
    choose.size_max = 24;
    if (!ChooseFont(&choose)) {
        return false;
    }
    point_tenths = choose.point_size;
    return true;
}

// Replaces a font by a new one from the request and measures it with dc.
static TextMetrics RemakeFont(FontHandle& font, const LogFont& request, DCHandle dc) {
    SelectObject(dc, SystemFont()); // a font still selected is not released
    ReleaseFont(font);
    font = CreateFontIndirect(&request);
    SelectObject(dc, font);
    TextMetrics metrics;
    GetTextMetrics(dc, &metrics);
    return metrics;
}

void FontCommand(KeypadShell& shell) {
    int point_tenths = 0;
    if (!AskFont(shell, point_tenths)) {
        return;
    }
    KeypadFonts& fonts = shell.fonts;
    DCHandle dc = GetDC(shell.window);
    FontHandle own = SelectObject(dc, SystemFont());

    TextMetrics button = RemakeFont(fonts.button, fonts.request, dc);
    // What the settings keep: the face, size, weight and slant of the font made.
    GetTextFace(dc, kFontNameSize, shell.settings.font_name);
    shell.settings.font_size = static_cast<std::int16_t>(point_tenths / 10);
    shell.settings.font_weight = static_cast<std::int16_t>(button.weight);
    shell.settings.italic = button.italic != 0;

    // The display keeps its own face: bold "Courier New" at the chosen height and width.
    LogFont display_request;
    FillDisplayFontRequest(display_request, fonts.request.height, fonts.request.width);
    TextMetrics display = RemakeFont(fonts.display, display_request, dc);
    fonts.units = MeasureLayoutUnits(button.ave_char_width, button.height, display.ave_char_width);

    SelectObject(dc, own ? own : SystemFont());
    ReleaseDC(shell.window, dc);
    GiveFontsToControls(shell);
    ApplyConfiguration(shell);
    InvalidateRect(shell.window, nullptr, 1);
}

} // namespace shell
