// Message sequences: what the recording procedures wrote down (Log() of window_fixture.h),
// compared row by row with a table of the messages expected, in order. A row names its
// window by its control identifier (kTopLevel for the top-level window) and holds the
// parameters as chosen for its message: a window by its identifier where the parameter is
// a window, a control's notification without its handle number; rows may ignore a
// parameter or be optional.
#pragma once

#include "window_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform_test {

// The windows of a row, besides the controls' identifiers.
inline constexpr int kTopLevel = -1; // the top-level window (dialog) being recorded
inline constexpr int kNoWindow = -2; // a null window parameter
inline constexpr int kUnknown = -3;  // a window the recorder was never shown

enum StepFlags : unsigned {
    kAnyWParam = 1u << 0,
    kAnyLParam = 1u << 1,
    kAnyParams = kAnyWParam | kAnyLParam,
    kOptional = 1u << 2, // matched when it comes, passed over when it does not
};

struct Step {
    int window = kUnknown;
    unsigned message = 0;
    std::int64_t wparam = 0;
    std::int64_t lparam = 0;
    unsigned flags = 0; // expected rows only
};

// The top-level window and its controls are known to the recorder from now on, and every
// control's procedure writes down what it gets in Log() before handing it on.
void RecordControls(WindowHandle top_level);
// Forgets the windows it was shown (the start of each test).
void ForgetRecordedWindows();

// Log() as rows, parameters chosen for their messages, without painting (WM_PAINT,
// WM_CTLCOLOR, WM_DRAWITEM: they come whenever the desktop shows a window again).
std::vector<Step> RecordedSteps();
// The recorded rows against the expected ones: on a difference, its index, both rows and
// the whole recorded sequence, with the names of the messages.
testing::AssertionResult SequenceIs(const std::vector<Step>& expected);

// "WM_SETFOCUS", or the number for a message without a name here.
std::string MessageName(unsigned message);

} // namespace platform_test
