// The comparison of message sequences itself: optional rows, ignored parameters, and the
// first difference as it is reported.
#include "message_sequence.h"

namespace platform_test {
namespace {

using MessageSequenceTest = WindowTest;

TEST_F(MessageSequenceTest, OptionalRowsIgnoredParametersAndTheFirstDifference) {
    WindowHandle window = MakeWindow();
    WindowHandle edit = CreateWindow("Edit", "Go", WS_CHILD, 5, 5, 50, 20, window, 7);
    // Starts from empty maps, so that just this window and its one control are known, as kTopLevel
    // and 7.
    ForgetRecordedWindows();
    RecordControls(window);
    // Written by hand over whatever the creation left in the log, so the rows and the reports
    // below are exact.
    Log() = {
        Seen{edit, WM_SETFOCUS, reinterpret_cast<WParam>(window), 0},
        Seen{window, WM_COMMAND, 7, MakeCommandLParam(HandleNumber(edit), EN_CHANGE)},
    };
    // The rows as Chosen makes them: the handle in wparam becomes kTopLevel, and the lparam loses
    // the handle number and keeps EN_CHANGE, which the reports show as 768.
    const Step focus{7, WM_SETFOCUS, kTopLevel};
    const Step changed{kTopLevel, WM_COMMAND, 7, EN_CHANGE};
    const Step destroy{kTopLevel, WM_DESTROY};
    struct Case {
        std::vector<Step> expected;
        const char* report; // null: the same sequence
    };
    // The third and fourth cases differ only in kAnyWParam: with it the wrong kNoWindow is
    // ignored, without it the comparison fails at message 0.
    const Case cases[] = {
        {{focus, changed}, nullptr},
        {{{kTopLevel, WM_CREATE, 0, 0, kOptional},
          focus,
          changed,
          {7, WM_DESTROY, 0, 0, kOptional}},
         nullptr},
        {{{7, WM_SETFOCUS, kNoWindow, 0, kAnyWParam}, changed}, nullptr},
        {{{7, WM_SETFOCUS, kNoWindow}, changed},
         "message 0: expected WM_SETFOCUS to control 7 (wparam no window, lparam 0), got "
         "WM_SETFOCUS to control 7 (wparam the top-level window, lparam 0)\n"
         "recorded:\n"
         "  0: WM_SETFOCUS to control 7 (wparam the top-level window, lparam 0)\n"
         "  1: WM_COMMAND to the top-level window (wparam 7, lparam 768)"},
        {{focus, changed, destroy},
         "message 2: expected WM_DESTROY to the top-level window (wparam 0, lparam 0), got "
         "nothing more\n"},
        {{focus},
         "message 1: expected nothing more, got WM_COMMAND to the top-level window "
         "(wparam 7, lparam 768)\n"},
    };
    for (const Case& c : cases) {
        const testing::AssertionResult result = SequenceIs(c.expected);
        EXPECT_EQ(static_cast<bool>(result), c.report == nullptr) << result.message();
        if (c.report) {
            // rfind from position 0 can match only at the very start, so a case may give just the
            // beginning of its report; the last two stop before the recorded list.
            EXPECT_EQ(std::string(result.message()).rfind(c.report, 0), 0u) << result.message();
        }
    }
}

} // namespace
} // namespace platform_test
