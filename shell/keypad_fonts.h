// The keypad window's two fonts: the display font (bold fixed-pitch "Courier New") and the
// button font of every other control, both made from the one font request record, and the
// layout units measured from them.
#pragma once

#include "platform/draw/font.h"
#include "shell/shell_settings.h"

namespace shell {

struct KeypadShell;

// The face name of a request, cut to the record's room.
void SetRequestFace(platform::LogFont& request, const char* face);
// The request record of the display font for a height, as the fonts' table gives it.
void FillDisplayFontRequest(platform::LogFont& request, int height, int width);
// The record changed to the button font's column: weight, italic, pitch and family 0 and
// the face name of the settings.
void FillButtonFontRequest(platform::LogFont& request, const ShellSettings& settings, int height);

// Makes the display font, then the button font, for the settings' size, weight, face and
// italic at the screen's pixels per inch, and gives them to the controls.
void MakeKeypadFonts(KeypadShell& shell);
// The button font to the 44 controls of the layout table, the display font to the
// display when it exists, each with redrawing.
void GiveFontsToControls(KeypadShell& shell);
// LayoutUnitX and LayoutUnitY from the two fonts as made.
void MeasureKeypadFonts(KeypadShell& shell);
// Releases a font once: the handle is emptied, so a second release does nothing.
void ReleaseFont(platform::FontHandle& font);

} // namespace shell
