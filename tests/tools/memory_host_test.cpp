// The in-memory host behaves as the window's controls do where the core can tell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "tools/memory_host.h"

namespace tools_test {
namespace {

using Strings = std::vector<std::string>;

TEST(MemoryHostTest, TapeInsertsDeletesAndKeepsTheSelectedItem) {
    tools::MemoryHost host;
    EXPECT_EQ(host.TapeSelection(), -1);
    host.TapeDelete(0); // nothing to delete
    host.TapeInsert(0, "a");
    host.TapeInsert(0, "b");
    host.TapeInsert(1, "c");
    // The tape has three items here, so 3 is the place just past the last and appends. With four
    // items, 5 leaves a gap and is refused.
    host.TapeInsert(3, "d");
    host.TapeInsert(5, "x"); // past the end: refused
    EXPECT_EQ(host.TapeTexts(), (Strings{"b", "c", "a", "d"}));
    // Item 2 of b, c, a, d is "a". The selection follows that item: to 3 when "e" goes in above
    // it, back to 2 when "e" is deleted, and to -1 when it goes itself.
    host.TapeSelect(2);
    host.TapeInsert(0, "e"); // the selected item moves down with its text
    EXPECT_EQ(host.TapeSelection(), 3);
    EXPECT_EQ(host.TapeItemText(3), "a");
    host.TapeDelete(0);
    EXPECT_EQ(host.TapeSelection(), 2);
    host.TapeDelete(2); // the selected item itself
    EXPECT_EQ(host.TapeSelection(), -1);
    EXPECT_EQ(host.TapeTexts(), (Strings{"b", "c", "d"}));
    EXPECT_EQ(host.TapeItemText(7), "");
}

TEST(MemoryHostTest, AMillionItemsKeepTheirOrder) {
    tools::MemoryHost host;
    host.TapeInsert(0, "0");
    // Each round takes one item off the top and puts two on, so the tape grows by one: 1 + 999999
    // rounds make 1000000 items. Round 1 leaves 1, 1 and round 2 leaves 2, 2, 1. A host that moved
    // the whole tape at each change to its top would take time growing with the square of the
    // count.
    for (int i = 1; i < 1000000; ++i) {
        host.TapeDelete(0);
        host.TapeInsert(0, std::to_string(i));
        host.TapeInsert(1, std::to_string(i));
    }
    EXPECT_EQ(host.TapeSize(), 1000000);
    EXPECT_EQ(host.TapeItem(0), "999999");
    EXPECT_EQ(host.TapeItem(1), "999999");
    EXPECT_EQ(host.TapeItem(2), "999998");
    EXPECT_EQ(host.TapeItem(999999), "1");
}

TEST(MemoryHostTest, ClipboardMenuCaptionsAndCounts) {
    tools::MemoryHost host;
    std::string text = "kept";
    EXPECT_FALSE(host.ClipboardHasText());
    // A failed read must leave the caller's text as it was.
    EXPECT_FALSE(host.ClipboardGetText(100, text));
    EXPECT_EQ(text, "kept");
    // The literal is split because "\034" would be read as one octal escape. The length 5 is
    // needed to keep what follows the terminator.
    host.clipboard = std::string("12\0"
                                 "34",
                                 5);
    EXPECT_TRUE(host.ClipboardGetText(100, text));
    EXPECT_EQ(text, "12"); // reading stops at the terminator
    host.ClipboardSetText("123456");
    // The limit counts characters of text, with no place taken for a terminator: 4 gives four.
    EXPECT_TRUE(host.ClipboardGetText(4, text));
    EXPECT_EQ(text, "1234");

    EXPECT_TRUE(host.MenuItemEnabled(core::kCmdPaste));
    host.EnableMenuItem(core::kCmdPaste, false);
    EXPECT_FALSE(host.MenuItemEnabled(core::kCmdPaste));

    // Captions come back as the raw text, with the "&" of the shortcut key still in it.
    EXPECT_EQ(host.ButtonCaption(11), "Mem  1 &Recall");
    EXPECT_EQ(host.ButtonCaption(12), "Mem  2 Recall");
    host.SetButtonCaption(12, "5.0000000");
    EXPECT_EQ(host.ButtonCaption(12), "5.0000000");

    host.Beep();
    host.Beep();
    host.PostQuit();
    core::MessageBoxRequest request;
    request.text = "hello";
    request.caption = "Title";
    request.icon = core::MessageIcon::Information;
    host.ShowMessageBox(request);
    EXPECT_EQ(host.beeps, 2);
    EXPECT_TRUE(host.quit_posted);
    // Fatal, because the next lines index the list.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Title");
    EXPECT_EQ(host.messages[0].icon, core::MessageIcon::Information);
}

} // namespace
} // namespace tools_test
