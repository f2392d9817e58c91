// Inside platform/ only: Qt's application made, with Qt's messages held back until it
// stands. When no window system it tried would start, Qt aborts after lines of its own
// ("could not connect to display", a page about reinstalling): the program ends with exit
// code 1 instead, saying in one line of ours when the X display named cannot be reached,
// in Qt's words otherwise.
#pragma once

class QApplication;

namespace platform {

struct DesktopDisplays;

QApplication* MakeApplicationOrEnd(int& argc, char** argv, const DesktopDisplays& displays);

} // namespace platform
