// The Help menu: the help file's contents and help on using help, each with its error
// box, and the viewer told to quit at the end of a run that used it.
#pragma once

namespace shell {

struct KeypadShell;

inline constexpr const char* kHelpFile = "QUORVANE.HLP";
inline constexpr const char* kUsingHelpFile = "\\WINDOWS\\WINHELP.HLP";

void HelpContentsCommand(KeypadShell& shell);
void UsingHelpCommand(KeypadShell& shell);
// The help file is no longer needed (HELP_QUIT).
void QuitHelp(KeypadShell& shell);

} // namespace shell
