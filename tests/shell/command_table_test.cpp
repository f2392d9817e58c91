// The shell's command table against the keypad's menu and buttons: every menu item is
// carried out, by a row or by the core, and every row's numbers reach the window.
#include "resources/templates.h"
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Entries of another kind than Item are passed over, as they carry no command to be carried out.
std::set<unsigned> MenuCommands() {
    std::set<unsigned> commands;
    const platform::MenuTemplate& menu = resources::kKeypadMenuTemplate;
    for (int i = 0; i < menu.count; ++i) {
        if (menu.items[i].kind == platform::MenuItemKind::Item) {
            commands.insert(menu.items[i].command);
        }
    }
    return commands;
}

std::set<unsigned> ButtonCommands() {
    std::set<unsigned> commands;
    const platform::DialogTemplate& keypad = resources::kKeypadTemplate;
    for (int i = 0; i < keypad.control_count; ++i) {
        commands.insert(keypad.controls[i].id);
    }
    return commands;
}

TEST(CommandTable, EveryMenuItemHasAHandlerAndEveryRowAnItemOrAButton) {
    const std::set<unsigned> core_items = {core::kCmdCopy, core::kCmdPaste};
    for (unsigned item : MenuCommands()) {
        // The two sides must differ, so each item has exactly one handler. Copy without a row
        // gives false != true and passes; Copy with a row, or another item without one, gives
        // equal sides and fails.
        EXPECT_TRUE((shell::FindShellCommand(static_cast<core::CalcCommand>(item)) != nullptr) !=
                    (core_items.count(item) == 1))
            << item;
    }
    std::set<unsigned> menu = MenuCommands();
    std::set<unsigned> buttons = ButtonCommands();
    std::set<unsigned> seen;
    for (const shell::ShellCommand& row : shell::ShellCommands()) {
        // A reversed range would run the loop below zero times and pass unchecked.
        ASSERT_LE(row.first, row.last);
        for (unsigned command = row.first; command <= row.last; ++command) {
            EXPECT_TRUE(menu.count(command) + buttons.count(command) > 0) << command;
            // insert reports false for a number already in the set, which catches overlapping
            // ranges as well as repeated rows.
            EXPECT_TRUE(seen.insert(command).second) << command << " in two rows";
            // A check mark or greying needs a menu item to show on, so for such a row a button
            // alone is not enough.
            bool marked_or_greyed = row.checked != nullptr || row.greyed != nullptr;
            EXPECT_TRUE(!marked_or_greyed || menu.count(command) == 1) << command;
        }
    }
}

} // namespace
