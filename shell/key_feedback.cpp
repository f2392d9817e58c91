/*
 * Keeps track of which keys hold which buttons down, and works out the looks to change for each
 * key message. Function keys are handled at key-down, while character keys wait for the typed
 * character, since only that tells which button is meant. Both kinds take a slot in HeldKeyTable,
 * which the key-up finds by virtual key and frees. Nothing here touches a window: the changes are
 * added to a ButtonLooks that the caller passes in empty and then applies.
 */
#include "shell/key_feedback.h"

namespace shell {

namespace {

using namespace core;

struct FeedbackRow {
    const char* characters;
    std::uint16_t control;
};

// "=" and Enter (character 13) both push "=", and letters push in either case. "P" and
// "T" run commands but push nothing.
constexpr FeedbackRow kFeedbackRows[] = {
    {"0", kCmdDigit0},      {"1", kCmdDigit1},        {"2", kCmdDigit2},
    {"3", kCmdDigit3},      {"4", kCmdDigit4},        {"5", kCmdDigit5},
    {"6", kCmdDigit6},      {"7", kCmdDigit7},        {"8", kCmdDigit8},
    {"9", kCmdDigit9},      {".", kCmdPoint},         {"+", kCmdAdd},
    {"-", kCmdSubtract},    {"*", kCmdMultiply},      {"/", kCmdDivide},
    {"=\r", kCmdEquals},    {"%", kCmdPercent},       {"(", kCmdOpenParen},
    {")", kCmdCloseParen},  {"Cc", kCmdClear},        {"Ee", kCmdClearEntry},
    {"Ff", kCmdOff},        {"Ll", kCmdMemory1Clear}, {"Mm", kCmdMemory1Recall},
    {"Oo", kCmdMemory1Add}, {"Rr", kCmdReciprocal},   {"Ss", kCmdChangeSign},
};

// Turns the rows into a table indexed by character code: "Cc" puts kCmdClear at 67 and 99. Codes
// that no row names keep the 0 of the empty initialiser, which means no button.
constexpr std::array<std::uint16_t, 128> BuildFeedbackTable() {
    std::array<std::uint16_t, 128> table{};
    for (const FeedbackRow& row : kFeedbackRows) {
        for (const char* c = row.characters; *c != '\0'; ++c) {
            // Plain char may be signed, so the cast keeps the index from going negative.
            table[static_cast<unsigned char>(*c)] = row.control;
        }
    }
    return table;
}

void Show(ButtonLooks& looks, std::uint16_t control, bool pushed) {
    // The list has as many places as there are slots, so even a focus loss that lets up all ten
    // buttons fits.
    if (looks.count < kHeldKeySlots) {
        looks.items[looks.count++] = ButtonLook{control, pushed};
    }
}

} // namespace

const std::array<std::uint16_t, 128> kFeedbackControlTable = BuildFeedbackTable();

bool IsFeedbackChar(std::uint8_t character) {
    return FeedbackControl(character) != 0;
}

std::uint16_t FeedbackControl(std::uint8_t character) {
    // The bound check comes first: code 200, for instance, lies past the 128 entries and gives 0.
    return character < kFeedbackControlTable.size() ? kFeedbackControlTable[character] : 0;
}

bool KeyDownFeedback(HeldKeyTable& table, std::uint16_t virtual_key, ButtonLooks& looks) {
    // Recorded for each key, before any early return, because a typed character does not say which
    // key made it; CharFeedback reads it from here.
    table.last_key_down = virtual_key;
    // With Ctrl and Shift both down a function key is an ordinary key.
    if (virtual_key >= kKeyF1 && virtual_key <= kKeyF11 && !(table.ctrl_held && table.shift_held)) {
        for (HeldKey& slot : table.slots) {
            if (slot.character != 0 && slot.virtual_key == virtual_key) {
                return false; // auto-repeat: the key keeps its slot
            }
            if (slot.character == 0) {
                // The key code, 112 to 122, serves as the slot's in-use mark.
                slot.character = static_cast<std::uint8_t>(virtual_key);
                slot.virtual_key = virtual_key;
                // F3 is 114, two above F1, so it gives the button kCmdFunctionKey1 + 2.
                slot.control = static_cast<std::uint16_t>(virtual_key + kFunctionKeyButtonOffset);
                Show(looks, slot.control, true);
                return false;
            }
        }
        return false; // all slots in use by other keys: no pushed look
    }
    // The modifiers are kept as flags and take no slot, so they do not use up room for buttons.
    if (virtual_key == kKeyControl) {
        table.ctrl_held = true;
    }
    if (virtual_key == kKeyShift) {
        table.shift_held = true;
    }
    return true;
}

void CharFeedback(HeldKeyTable& table, std::uint8_t character, ButtonLooks& looks) {
    // While Ctrl is held a character pushes no button, even one that has a button in the table.
    if (table.ctrl_held || !IsFeedbackChar(character)) {
        return;
    }
    for (HeldKey& slot : table.slots) {
        if (slot.character == character) {
            return; // auto-repeat: the key keeps its slot
        }
        if (slot.character == 0) {
            slot.character = character;
            // Relies on the key-down arriving before its character.
            slot.virtual_key = table.last_key_down; // the key that typed it frees it
            slot.control = FeedbackControl(character);
            Show(looks, slot.control, true);
            return;
        }
    }
}

void KeyUpFeedback(HeldKeyTable& table, std::uint16_t virtual_key, ButtonLooks& looks) {
    for (HeldKey& slot : table.slots) {
        // The character has to be tested too, as it alone marks a slot in use; a free slot's other
        // fields mean nothing.
        if (slot.character != 0 && slot.virtual_key == virtual_key) {
            Show(looks, slot.control, false);
            slot.character = 0;
            slot.virtual_key = 0;
            break;
        }
    }
    if (virtual_key == kKeyControl) {
        table.ctrl_held = false;
    }
    if (virtual_key == kKeyShift) {
        table.shift_held = false;
    }
}

void FocusLossFeedback(HeldKeyTable& table, bool program_dialog_exists, ButtonLooks& looks) {
    if (!program_dialog_exists) {
        return;
    }
    // Goes through every slot without stopping at a free one, since keys let up in a different
    // order leave gaps.
    for (HeldKey& slot : table.slots) {
        if (slot.character != 0) {
            Show(looks, slot.control, false);
            slot.character = 0;
            slot.virtual_key = 0;
        }
    }
    // The key-up of a modifier may now go to another window. Left set, ctrl_held would make
    // CharFeedback ignore what is typed later.
    table.ctrl_held = false;
    table.shift_held = false;
}

} // namespace shell
