// For suites of programs that show message boxes: every box that comes up is read and
// answered with OK at once, so a test can see what was shown without a user.
#pragma once

#include <string>
#include <vector>

namespace platform_test {

struct SeenBox {
    std::string caption;
    std::string text;
    unsigned icon = 0;  // MB_ICONSTOP, MB_ICONINFORMATION or 0
    bool owned = false; // the box stood over a window of the program
};

// Starts answering (once the application exists); later calls change nothing.
void AnswerMessageBoxes();
// The boxes seen since the start or the last ForgetSeenBoxes, in order.
const std::vector<SeenBox>& SeenBoxes();
void ForgetSeenBoxes();

} // namespace platform_test
