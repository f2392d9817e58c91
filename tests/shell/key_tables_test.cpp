// Key tables 509 and 510 row by row: each row a character or a key with its modifiers,
// and the command it runs.
#include "platform/base/key_input.h"
#include "platform/window/program_resources.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using platform::KEY_ALT;
using platform::KEY_CTRL;
using platform::KEY_SHIFT;
using platform::KeyRowKind;

using Row = std::tuple<KeyRowKind, std::uint32_t, std::uint16_t, std::uint16_t>;

// The modifiers are 0 here, and RowsOf zeroes them for character rows too, so a character row is
// compared by its character and command alone.
Row Char(char c, std::uint16_t command) {
    return {KeyRowKind::Character, 0, static_cast<std::uint16_t>(c), command};
}
Row Key(std::uint16_t key, std::uint32_t modifiers, std::uint16_t command) {
    return {KeyRowKind::Key, modifiers, key, command};
}
// A letter with Shift, Ctrl and Alt up, and with Shift down.
void Letter(std::vector<Row>& rows, char letter, std::uint16_t command, std::uint32_t with = 0) {
    // With KEY_ALT this gives one row for Alt and one for Alt with Shift, so each call adds two
    // rows.
    rows.push_back(Key(static_cast<std::uint16_t>(letter), with, command));
    rows.push_back(Key(static_cast<std::uint16_t>(letter), with | KEY_SHIFT, command));
}

// The rows both tables hold.
std::vector<Row> SharedRows() {
    std::vector<Row> rows = {Key(platform::VK_ESCAPE, 0, 2), Key(platform::VK_RETURN, 0, 61),
                             Key(platform::VK_DELETE, 0, 40004)};
    Letter(rows, 'L', 3);
    Letter(rows, 'O', 4);
    Letter(rows, 'P', 5);
    Letter(rows, 'O', 6, KEY_ALT);
    Letter(rows, 'L', 7, KEY_ALT);
    Letter(rows, 'M', 11);
    Letter(rows, 'M', 12, KEY_ALT);
    Letter(rows, 'R', 44);
    Letter(rows, 'T', 5013);
    Letter(rows, 'S', 5015);
    Letter(rows, 'C', 5022);
    Letter(rows, 'E', 5025);
    // For these keys the command number is the character's own code: '(' runs 40 and '/' runs 47.
    for (char c : {'(', ')', '*', '+', '-', '.', '/', '='}) {
        rows.push_back(Char(c, static_cast<std::uint16_t>(c)));
    }
    for (char d = '0'; d <= '9'; ++d) {
        rows.push_back(Char(d, static_cast<std::uint16_t>(d)));
    }
    // F1 to F4 run 5027 to 5030. Table 509 carries the same numbering on to F11.
    for (int f = 0; f < 4; ++f) {
        rows.push_back(Key(static_cast<std::uint16_t>(platform::VK_F1 + f), 0,
                           static_cast<std::uint16_t>(5027 + f)));
    }
    // These rows hold Ctrl alone, with no Shift twin, so they are not made with Letter. The digits
    // here are key rows and stay distinct from the character rows for '0' to '9' above.
    const std::pair<char, std::uint16_t> ctrl[] = {
        {'Y', 40002}, {'T', 40003}, {'8', 40008}, {'9', 40009}, {'0', 40010}, {'1', 40011},
        {'2', 40012}, {'3', 40013}, {'4', 40014}, {'5', 40015}, {'U', 40016}, {'F', 40017},
        {'K', 40018}, {'C', 57634}, {'X', 57635}, {'V', 57637}};
    for (auto [key, command] : ctrl) {
        rows.push_back(Key(static_cast<std::uint16_t>(key), KEY_CTRL, command));
    }
    return rows;
}

// An id with no table gives an empty list, which then fails the comparison with the expected rows.
std::vector<Row> RowsOf(std::uint16_t id) {
    const platform::KeyTable* table =
        platform::FindResource(resources::kCalculatorResources.key_tables, id);
    std::vector<Row> rows;
    if (table) {
        for (int i = 0; i < table->count; ++i) {
            const platform::KeyTableRow& r = table->rows[i];
            rows.emplace_back(r.kind, r.kind == KeyRowKind::Key ? r.modifiers : 0, r.key,
                              r.command);
        }
    }
    // Tuples sort by kind, modifiers, key, then command. The order within the resource is thus not
    // tested, but a missing, extra or doubled row still makes the lists differ.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<Row> Sorted(std::vector<Row> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(KeyTables, Table509HasTheSharedRowsFAsCharactersAndF5ToF11) {
    std::vector<Row> expected = SharedRows();
    // A character row matches one character code, so both cases need a row of their own.
    expected.push_back(Char('f', 1));
    expected.push_back(Char('F', 1));
    // The offset runs from 4 to 10: VK_F1 + 4 is F5 with command 5031, and VK_F1 + 10 is F11 with
    // 5037.
    for (int f = 4; f < 11; ++f) {
        expected.push_back(Key(static_cast<std::uint16_t>(platform::VK_F1 + f), 0,
                               static_cast<std::uint16_t>(5027 + f)));
    }
    EXPECT_EQ(RowsOf(resources::kKeyTableExtraKeys), Sorted(expected));
}

TEST(KeyTables, Table510HasTheSharedRowsFAsAKeyAndNoF5ToF11) {
    std::vector<Row> expected = SharedRows();
    // As a key, F needs a row without Shift and one with it, both running command 1.
    Letter(expected, 'F', 1);
    EXPECT_EQ(RowsOf(resources::kKeyTableCompact), Sorted(expected));
}

TEST(KeyTables, NoTableBindsPercent) {
    for (std::uint16_t id : {resources::kKeyTableExtraKeys, resources::kKeyTableCompact}) {
        for (const Row& row : RowsOf(id)) {
            // 37 is the code of '%', the command it would have if it were bound as the other
            // operator characters are. Field 3 of a row is its command.
            EXPECT_NE(std::get<3>(row), 37) << "table " << id;
        }
    }
}

} // namespace
