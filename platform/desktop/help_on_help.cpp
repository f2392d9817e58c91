/*
 * Holds the page on using help as one string built into the program, so showing it needs no file.
 * It describes the viewer's buttons and keys, and must change when they do.
 */
#include "platform/desktop/detail/help_on_help.h"

namespace platform {

// A const pointer is local to its file by default; the extern declaration in the header is what
// lets the viewer link to it.
const char* const kHelpOnHelpPage = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Using Help</title></head>
<body>
<h1>Using Help</h1>
<p>The help window shows the help of a program. It stays open beside the program, so
you can read while you work; the program closes it when it ends.</p>
<h2>Moving around</h2>
<ul>
<li>Underlined words are links: click one, or move to it with <b>Tab</b> and press
<b>Enter</b>, to go to the topic it names.</li>
<li><b>Back</b> returns to the topic you came from, <b>Forward</b> goes on again.</li>
<li><b>Contents</b> returns to the first page of the help.</li>
</ul>
<h2>Reading</h2>
<ul>
<li>Scroll with the scroll bar, the mouse wheel, the arrow keys, <b>Page Up</b> and
<b>Page Down</b>; <b>Home</b> and <b>End</b> go to the start and the end of a topic.</li>
<li>Select text with the mouse and press <b>Ctrl+C</b> to copy it.</li>
</ul>
<h2>Closing</h2>
<p>Close the help window like any other window. Asking the program for help again
opens it anew.</p>
</body>
</html>
)";

} // namespace platform
