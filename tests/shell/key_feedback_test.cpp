// Key feedback as sequences of key messages and the button looks each one changes.
#include "shell/key_feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Kind { Down, Char, Up, FocusLoss, FocusLossWithoutDialog };

struct Step {
    Kind kind;
    // A key code for Down and Up, a character for Char, unused for the focus losses. The M key is
    // 'M' going down and up, but its character may be 'm'.
    int code;
    const char* looks; // "+53" pushed, "-53" let up, in order; "" for no change
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Keeps the order in which the looks were reported, so an expected text such as "-53 -5027" fixes
// the order of release too.
std::string Describe(const shell::ButtonLooks& looks) {
    std::string text;
    for (int i = 0; i < looks.count; ++i) {
        if (!text.empty())
            text += ' ';
        text += looks.items[i].pushed ? '+' : '-';
        text += std::to_string(looks.items[i].control);
    }
    return text;
}

// The looks start empty at each step, so the text shows what this message alone changed; what is
// held carries over in the table.
std::string Apply(shell::HeldKeyTable& table, const Step& step) {
    shell::ButtonLooks looks;
    switch (step.kind) {
    case Kind::Down:
        shell::KeyDownFeedback(table, static_cast<std::uint16_t>(step.code), looks);
        break;
    case Kind::Char:
        shell::CharFeedback(table, static_cast<std::uint8_t>(step.code), looks);
        break;
    case Kind::Up:
        shell::KeyUpFeedback(table, static_cast<std::uint16_t>(step.code), looks);
        break;
    case Kind::FocusLoss:
        shell::FocusLossFeedback(table, true, looks);
        break;
    case Kind::FocusLossWithoutDialog:
        shell::FocusLossFeedback(table, false, looks);
        break;
    }
    return Describe(looks);
}

constexpr int kEnter = 13;
constexpr int kCtrl = 17;
constexpr int kShift = 16;
// Function keys count up from here, so kF1 + 10 is F11. 112 is also the character 'p': the kind of
// message tells the two apart.
constexpr int kF1 = 112;
constexpr Kind D = Kind::Down;
constexpr Kind C = Kind::Char;
constexpr Kind U = Kind::Up;

// A character key lights its button on Char, not on Down, while a function key lights on Down. Up
// carries only the key code, so the table has to remember which button that key pushed: 'C' going
// up releases 5022.
TEST(KeyFeedback, SequencesPushAndReleaseTheRightButtons) {
    // In the Ctrl row, Ctrl+M arrives as character 13, the same as Enter, and must not light =. In
    // the eleventh-key row F1 to F9 and 5 fill ten places, so F11 and 6 stay dark; letting F3 up
    // frees a place, which 7 takes, and 6 going up has nothing to release. Focus loss also forgets
    // Ctrl, since M lights afterwards without a Ctrl up. Without the dialog the table is kept, so
    // 5 still releases its button later.
    const Sequence sequences[] = {
        {"held 5 with auto-repeat",
         {{D, '5', ""},
          {C, '5', "+53"},
          {D, '5', ""},
          {C, '5', ""},
          {D, '5', ""},
          {C, '5', ""},
          {U, '5', "-53"}}},
        {"Enter lights =", {{D, kEnter, ""}, {C, kEnter, "+61"}, {U, kEnter, "-61"}}},
        {"Shift+C lights C",
         {{D, kShift, ""}, {D, 'C', ""}, {C, 'C', "+5022"}, {U, 'C', "-5022"}, {U, kShift, ""}}},
        {"P and T light nothing",
         {{D, 'P', ""}, {C, 'p', ""}, {U, 'P', ""}, {D, 'T', ""}, {C, 't', ""}, {U, 'T', ""}}},
        {"Ctrl keeps characters dark but not F1",
         {{D, kCtrl, ""},
          {D, 'M', ""},
          {C, kEnter, ""},
          {U, 'M', ""},
          {D, kF1, "+5027"},
          {D, kF1, ""},
          {U, kF1, "-5027"},
          {U, kCtrl, ""},
          {D, 'M', ""},
          {C, 'm', "+11"},
          {U, 'M', "-11"}}},
        {"Ctrl and Shift keep function keys dark",
         {{D, kCtrl, ""},
          {D, kShift, ""},
          {D, kF1 + 1, ""},
          {U, kF1 + 1, ""},
          {U, kShift, ""},
          {D, kF1 + 1, "+5028"},
          {U, kF1 + 1, "-5028"}}},
        {"F5 to F11 light 5031 to 5037",
         {{D, kF1 + 4, "+5031"},
          {D, kF1 + 5, "+5032"},
          {D, kF1 + 6, "+5033"},
          {D, kF1 + 7, "+5034"},
          {D, kF1 + 8, "+5035"},
          {D, kF1 + 9, "+5036"},
          {D, kF1 + 10, "+5037"},
          {U, kF1 + 10, "-5037"},
          {U, kF1 + 4, "-5031"}}},
        {"the eleventh key held gets no pushed look",
         {{D, kF1, "+5027"},
          {D, kF1 + 1, "+5028"},
          {D, kF1 + 2, "+5029"},
          {D, kF1 + 3, "+5030"},
          {D, kF1 + 4, "+5031"},
          {D, kF1 + 5, "+5032"},
          {D, kF1 + 6, "+5033"},
          {D, kF1 + 7, "+5034"},
          {D, kF1 + 8, "+5035"},
          {D, '5', ""},
          {C, '5', "+53"},
          {D, kF1 + 10, ""},
          {D, '6', ""},
          {C, '6', ""},
          {U, kF1 + 2, "-5029"},
          {D, '7', ""},
          {C, '7', "+55"},
          {U, '7', "-55"},
          {U, '6', ""}}},
        {"characters 128 to 255 light nothing",
         {{D, 'A', ""}, {C, 0xB5, ""}, {C, 0xE9, ""}, {C, 0xFF, ""}, {U, 'A', ""}}},
        {"focus loss while the dialog exists lets everything up",
         {{D, '5', ""},
          {C, '5', "+53"},
          {D, kF1, "+5027"},
          {D, kCtrl, ""},
          {Kind::FocusLoss, 0, "-53 -5027"},
          {U, '5', ""},
          {U, kF1, ""},
          {D, 'M', ""},
          {C, 'm', "+11"}}},
        {"focus loss without the dialog changes nothing",
         {{D, '5', ""}, {C, '5', "+53"}, {Kind::FocusLossWithoutDialog, 0, ""}, {U, '5', "-53"}}},
    };
    for (const Sequence& sequence : sequences) {
        // A new table for each sequence, because some end with keys still held, such as F6 to F10
        // in the row for F5 to F11.
        shell::HeldKeyTable table;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            EXPECT_EQ(Apply(table, sequence.steps[i]), sequence.steps[i].looks)
                << sequence.name << ", step " << i + 1;
        }
    }
}

TEST(KeyFeedback, OnlyFunctionKeysSkipTheDefaultHandling) {
    shell::HeldKeyTable table;
    // Passed because the calls need it; this test looks at the return values, where true means the
    // default handling still runs.
    shell::ButtonLooks looks;
    EXPECT_FALSE(shell::KeyDownFeedback(table, kF1, looks));
    EXPECT_FALSE(shell::KeyDownFeedback(table, kF1 + 10, looks));
    EXPECT_TRUE(shell::KeyDownFeedback(table, kF1 + 11, looks)); // F12
    EXPECT_TRUE(shell::KeyDownFeedback(table, '5', looks));
    // This call and the next also leave Ctrl and Shift held in the table. That is why F1 gives
    // true on the last line after giving false on the first, so the order of these calls matters.
    EXPECT_TRUE(shell::KeyDownFeedback(table, kCtrl, looks));
    EXPECT_TRUE(shell::KeyDownFeedback(table, kShift, looks));
    EXPECT_TRUE(shell::KeyDownFeedback(table, kF1, looks)); // Ctrl and Shift held
}

TEST(KeyFeedback, FeedbackCharactersAndTheirButtons) {
    std::string members;
    // Counts in an int, since an 8-bit counter would wrap before reaching 256. The characters are
    // gathered in code order, and the expected text must be sorted the same way.
    for (int c = 0; c < 256; ++c) {
        if (shell::IsFeedbackChar(static_cast<std::uint8_t>(c))) {
            members += static_cast<char>(c);
        }
    }
    EXPECT_EQ(members, "\r%()*+-./0123456789=CEFLMORSceflmors");
    // Digits, the point, operators and parentheses have their own character code as button number.
    // Enter shares 61 with =, and letters are mapped in either case: 'r' gives 44, although the
    // comma with that code is no feedback character.
    const std::pair<char, int> buttons[] = {
        {'0', 48}, {'9', 57},  {'.', 46}, {'+', 43}, {'-', 45}, {'*', 42},   {'/', 47},
        {'=', 61}, {'\r', 61}, {'%', 37}, {'(', 40}, {')', 41}, {'c', 5022}, {'E', 5025},
        {'f', 1},  {'L', 3},   {'m', 11}, {'O', 4},  {'r', 44}, {'S', 5015},
    };
    for (const auto& [character, button] : buttons) {
        EXPECT_EQ(shell::FeedbackControl(static_cast<std::uint8_t>(character)), button)
            << character;
    }
    // 0 stands for no button; P is not among the members above.
    EXPECT_EQ(shell::FeedbackControl('P'), 0);
}

} // namespace
