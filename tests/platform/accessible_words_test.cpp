// The words a screen reader hears: captions, numbers and keys.
#include "platform/base/accessible_words.h"

#include "platform/base/key_input.h"
#include "platform/window/program_resources.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AccessibleWords, CaptionsLoseTheirMnemonicAndNumbersTheirPadding) {
    EXPECT_EQ(WithoutMnemonic("Mem 1 c&Lear"), "Mem 1 cLear");
    // A doubled ampersand stands for one real one, while a lone one is dropped even at the very
    // end.
    EXPECT_EQ(WithoutMnemonic("Fish && Chips&"), "Fish & Chips");
    EXPECT_EQ(WithoutPadding("         715."), "715.");
    EXPECT_EQ(WithoutPadding("   "), "");
    const struct {
        const char* shown;
        const char* spoken;
    } numbers[] = {
        {"715.00000", "715"},
        {"  0.50000000", "0.5"},
        {"-1.2500000e+005", "-1.25e+005"},
        {"1000.", "1000"},
        {"120", "120"},
        {"Double", "Double"},
        {"Mem  1 Recall", "Mem  1 Recall"},
    };
    // Zeros are cut only after a decimal point, and a point left bare goes too: "715.00000" gives
    // "715", but "120" keeps its zero. An exponent stays whole, so "-1.2500000e+005" loses only
    // the zeros before the "e". Words pass through with their double spaces.
    for (const auto& number : numbers)
        EXPECT_EQ(SpokenNumber(number.shown), number.spoken) << number.shown;
}

TEST(AccessibleWords, NamesFollowTheRuleOfTheirCaption) {
    const ControlAccess recall{11, "Memory 1 recall", nullptr, AccessibleCaption::Value, -1, false};
    const ControlAccess function_key{
        5027, "Function key 1", nullptr, AccessibleCaption::Replaces, -1, false};
    const ControlAccess off{1, "Off", nullptr, AccessibleCaption::Ignored, -1, false};
    // The second argument is the caption the control starts with, the third the one it shows now.
    // When they are equal, the fixed name is spoken alone.
    EXPECT_EQ(ControlName(&recall, "Mem  1 &Recall", "Mem  1 &Recall"), "Memory 1 recall");
    // A numeric caption is added after the name, trimmed as in SpokenNumber.
    EXPECT_EQ(ControlName(&recall, "Mem  1 &Recall", "715.00000"), "Memory 1 recall, 715");
    // A cleared memory's caption is words, not a value.
    EXPECT_EQ(ControlName(&recall, "Mem  1 &Recall", "&Mem 1 Recall"), "Memory 1 recall");
    EXPECT_EQ(ControlName(&function_key, "Fn1", "Fn1"), "Function key 1");
    EXPECT_EQ(ControlName(&function_key, "Fn1", "Double"), "Double");
    // An empty caption must not leave the key nameless, so the fixed name comes back.
    EXPECT_EQ(ControlName(&function_key, "Fn1", ""), "Function key 1");
    EXPECT_EQ(ControlName(&off, "O&Ff", "Other"), "Off");
    // Without a ControlAccess entry, the caption less its mnemonic is the name.
    EXPECT_EQ(ControlName(nullptr, "&7", "&7"), "7");
}

// As the bus writes a binding, for a reader to say: GTK's accelerator names.
TEST(AccessibleWords, BindingsAreWrittenAsTheBusWritesThem) {
    const struct {
        const char* key;
        const char* binding;
    } keys[] = {
        {"Ctrl+C", "<Control>c"},
        {"Ctrl+8", "<Control>8"},
        {"Alt+O", "<Alt>o"},
        {"Alt+Shift+O", "<Alt><Shift>o"},
        {"F5", "F5"},
        {"Enter", "Return"},
        {"Esc", "Escape"},
        {"+", "plus"},
        {"Ctrl++", "<Control>plus"},
        {"(", "parenleft"},
        {"7", "7"},
        {"", ""},
    };
    // In "Ctrl++" the last plus is the key itself, not a separator, so splitting at each plus
    // would lose it. Letters turn lower case, and Shift is written only where the key text names
    // it.
    for (const auto& key : keys)
        EXPECT_EQ(BindingOfKey(key.key), key.binding) << key.key;
}

// The keys come from the tables as the keypad's loop tries them; the compact table binds
// Off to the F key, the full one to the typed "f" and "F".
TEST(AccessibleWords, KeysAreThoseOfTheTablesInForce) {
    const auto calculator = resources::kCalculatorResources.key_tables;
    const KeyTable* compact[] = {FindResource(calculator, 510)};
    const KeyTable* full[] = {FindResource(calculator, 509)};
    const struct {
        std::uint16_t command;
        const char* compact;
        const char* full;
    } keys[] = {
        {4, "O", "O"},
        {3, "L", "L"},
        {6, "Alt+O", "Alt+O"},
        {12, "Alt+M", "Alt+M"},
        {1, "F", "F"},
        {61, "=", "="},
        {5027, "F1", "F1"},
        {5031, "", "F5"},
        {40002, "Ctrl+Y", "Ctrl+Y"},
        {57634, "Ctrl+C", "Ctrl+C"},
        {37, "", ""},
        {46, ".", "."},
    };
    // Command 5031 has a key only in the full table and 37 in neither; a command without a key
    // gives an empty string, not an error.
    for (const auto& key : keys) {
        EXPECT_EQ(KeyOfCommand(compact, 1, key.command), key.compact) << key.command;
        EXPECT_EQ(KeyOfCommand(full, 1, key.command), key.full) << key.command;
    }
    const KeyTableRow shifted_only{KeyRowKind::Key, KEY_SHIFT, 'Q', 9};
    const KeyTable only_shift{0, &shifted_only, 1};
    // The null first entry must be skipped and the search go on to the second table. The only row
    // for command 9 needs Shift, so the modifier has to appear in the text.
    const KeyTable* tables[] = {nullptr, &only_shift};
    EXPECT_EQ(KeyOfCommand(tables, 2, 9), "Shift+Q");
}

} // namespace
} // namespace platform
