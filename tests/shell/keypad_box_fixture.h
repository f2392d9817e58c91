// The real keypad window with its message boxes answered at once and remembered, for the
// tests of what the user is told.
#pragma once

#include "keypad_window_fixture.h"
#include "tests/platform/box_answerer.h"

#include <string>
#include <vector>

namespace shell_test {

class KeypadBoxTest : public KeypadWindowTest {
  protected:
    void SetUp() override {
        KeypadWindowTest::SetUp();
        platform_test::AnswerMessageBoxes();
        platform_test::ForgetSeenBoxes();
    }
    // "caption: text" of each box seen, in order.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const platform_test::SeenBox& box : platform_test::SeenBoxes()) {
            texts.push_back(box.caption + ": " + box.text);
        }
        return texts;
    }
};

} // namespace shell_test
