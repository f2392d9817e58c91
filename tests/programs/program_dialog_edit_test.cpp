// The dialog's Edit menu: its items follow the focused control when the menu opens, Cut,
// Copy and Paste go to the focused field, Delete empties the program or the name.
#include "core/commands.h"
#include "keypad_fixture.h"

#include "platform/desktop/clipboard.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"

namespace programs_test {
namespace {

using namespace platform;

class EditMenuTest : public KeypadTest {
  protected:
    // Opens the menu and reads Cut, Copy, Paste and Delete: "1" enabled, "0" greyed.
    std::string EditItems() {
        OpenFirstMenu(Dialog());
        std::string items;
        for (int item : {core::kCmdCut, core::kCmdCopy, core::kCmdPaste, core::kCmdDelete})
            items += (GetMenuState(GetMenu(Dialog()), static_cast<std::uint16_t>(item)) & MF_GRAYED)
                         ? '0'
                         : '1';
        CloseMenu();
        return items;
    }
    static void EmptyTheClipboard() {
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
    }
};

TEST_F(EditMenuTest, ItemsFollowTheFocusedControlAndActOnIt) {
    EmptyTheClipboard();
    StoreKey(1, "", "7 * ");
    OpenDialog();
    ChooseEntry(KeyList(), 0);

    Click(ProgramField()); // the cursor after the text, nothing selected
    EXPECT_EQ(EditItems(), "0001");
    PressKey(ProgramField(), kKeyHome);
    PressKey(ProgramField(), kKeyEnd, kShift);
    EXPECT_EQ(EditItems(), "1101");
    ChooseMenuItem(Dialog(), "&Copy");
    EXPECT_EQ(EditItems(), "1111");

    Click(NameField()); // "Fn1", the cursor in it
    PressKey(NameField(), kKeyEnd);
    EXPECT_EQ(EditItems(), "1111");
    PressKey(NameField(), kKeyHome); // both ends of the selection at 0
    EXPECT_EQ(EditItems(), "0011");
    ChooseMenuItem(Dialog(), "Paste");
    EXPECT_EQ(Text(NameField()), "7 * Fn1");

    PressKey(NameField(), kKeyTab);    // to the program field
    PressKey(ProgramField(), kKeyTab); // to End Programming
    EXPECT_EQ(EditItems(), "0000");
    EXPECT_NE(Dialog(), nullptr); // Tab never presses the button
}

TEST_F(EditMenuTest, DeleteInTheProgramFieldRestartsTheProgram) {
    StoreKey(1, "Times", "7 * ");
    OpenDialog();
    ChooseEntry(KeyList(), 0);
    Click(ProgramField());
    ChooseMenuItem(Dialog(), "&Delete");
    EXPECT_EQ(Text(ProgramField()), "");
    EXPECT_EQ(Text(NameField()), "Times");
    ClickKeys({'4', '+'});
    EXPECT_EQ(Text(ProgramField()), "4 + ");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(1).program, "4 + ");
    EXPECT_STREQ(Stored(1).name, "Times");
}

// Before a key is chosen the name field belongs to no key: Delete there renames none.
TEST_F(EditMenuTest, DeleteBeforeAKeyIsChosenRenamesNoKey) {
    StoreKey(1, "Keep", "");
    OpenDialog();
    Click(NameField());
    ChooseMenuItem(Dialog(), "&Delete");
    EXPECT_EQ(ListEntries(KeyList()), "Keep|Fn2|Fn3|Fn4");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(1).name, "Keep");
}

} // namespace
} // namespace programs_test
