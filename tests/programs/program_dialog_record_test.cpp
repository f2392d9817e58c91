// Recording from the keypad into the chosen key, End Programming and Cancel, through the
// real keypad window and real Qt input.
#include "core/commands.h"
#include "keypad_fixture.h"

#include "platform/window/beep.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"

namespace programs_test {
namespace {

using namespace platform;

class RecordTest : public KeypadTest {
  protected:
    int ExtraKeysGreyed() {
        return (GetMenuState(GetMenu(Keypad()), core::kCmdExtraKeys) & MF_GRAYED) != 0;
    }
    const char* Working(int number) { return shell_.recorder.working.keys[number - 1].program; }
};

TEST_F(RecordTest, KeypadClicksRecordIntoFn1AndEndProgrammingStoresAndLabels) {
    OpenDialog();
    EXPECT_EQ(SendMessage(KeyList(), CB_GETDROPPEDSTATE, 0, 0), 1);
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Fn2|Fn3|Fn4");
    EXPECT_FALSE(IsWindowEnabled(ProgramField()));
    EXPECT_TRUE(ExtraKeysGreyed());

    ChooseEntry(KeyList(), 0);
    EXPECT_TRUE(IsWindowEnabled(ProgramField()));
    EXPECT_TRUE(IsWindowEnabled(DialogItem(resources::kFunctionGroup)));
    EXPECT_EQ(Text(NameField()), "Fn1");
    ClickKeys({'1', '2', '+', '3', '='});
    EXPECT_EQ(Text(ProgramField()), "12 + 3 = ");
    EXPECT_EQ(Text(Button(core::kCmdDisplayTape)).substr(10), "15.");

    Type(NameField(), "\b\b\bSum");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_STREQ(Stored(1).program, "12 + 3 = ");
    EXPECT_STREQ(Stored(1).name, "Sum");
    EXPECT_EQ(Text(Button(core::kCmdFunctionKey1)), "Sum");
    EXPECT_FALSE(ExtraKeysGreyed());
    EXPECT_FALSE(shell_.recorder.state.recording);
}

// Enter picks the highlighted entry of the dropped-down list; it is not End Programming.
TEST_F(RecordTest, EnterInTheDroppedListChoosesTheKey) {
    // The list drops down at opening with no entry selected: the first Down marks Fn1,
    // Home and End the first and the last of the four.
    struct Case {
        std::vector<int> keys;
        const char* name;
        int key;
    };
    for (const Case& c : {Case{{kKeyDown}, "Fn1", 0}, Case{{kKeyDown, kKeyDown}, "Fn2", 1},
                          Case{{kKeyEnd}, "Fn4", 3}, Case{{kKeyEnd, kKeyHome}, "Fn1", 0}}) {
        OpenDialog();
        for (int key : c.keys)
            PressKeyInDroppedList(key);
        PressKeyInDroppedList(kKeyReturn);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Text(NameField()), c.name);
        EXPECT_EQ(shell_.recorder.state.key, c.key) << c.name;
        EXPECT_TRUE(shell_.recorder.state.recording);
        // The focus goes to the name, all of it selected, to be typed over.
        EXPECT_EQ(GetFocus(), NameField()) << c.name;
        EXPECT_EQ(SendMessage(KeyList(), CB_GETEDITSEL, 0, 0), 3 << 16) << c.name;
        Click(DialogItem(resources::kCancelProgramming));
    }
}

// From the keyboard alone: a key chosen, its new name typed with a blank in it and Enter
// end with that name; the blank never presses End Programming.
TEST_F(RecordTest, ANameTypedRightAfterChoosingAKeyIsTheKeysName) {
    OpenDialog();
    PressKeyInDroppedList(kKeyDown);
    PressKeyInDroppedList(kKeyDown);
    PressKeyInDroppedList(kKeyReturn);
    Type(GetFocus(), "Half sum");
    ASSERT_NE(Dialog(), nullptr);
    PressKey(GetFocus(), kKeyReturn);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_STREQ(Stored(2).name, "Half sum");
}

TEST_F(RecordTest, NothingIsRecordedBeforeAKeyIsChosen) {
    StoreKey(1, "", "5");
    OpenDialog();
    ClickKeys({'1', '+'});
    EXPECT_STREQ(Working(1), "5");
    EXPECT_EQ(Text(ProgramField()), "");
}

TEST_F(RecordTest, SecondPressOfProgramBeepsAndChangesNothing) {
    OpenDialog();
    ChooseEntry(KeyList(), 1);
    WindowHandle first = Dialog();
    unsigned long beeps = BeepCount();
    Click(Button(core::kCmdProgram));
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(Dialog(), first);
    EXPECT_EQ(Text(NameField()), "Fn2");
    EXPECT_EQ(shell_.recorder.state.key, 1);
}

TEST_F(RecordTest, RecordingGoesOnAtTheEndOfEachChosenKeysProgram) {
    StoreKey(3, "", "2 * ");
    OpenDialog();
    ChooseEntry(KeyList(), 2);
    EXPECT_EQ(Text(ProgramField()), "2 * ");
    ClickKeys({'4', '='});
    EXPECT_EQ(Text(ProgramField()), "2 * 4 = ");
    ChooseEntry(KeyList(), 0);
    ClickKeys({'7', '-'});
    EXPECT_EQ(Text(ProgramField()), "7 - ");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(3).program, "2 * 4 = ");
    EXPECT_STREQ(Stored(1).program, "7 - ");
}

TEST_F(RecordTest, ProgramEditedByHandIsExtendedFromTheKeypad) {
    OpenDialog();
    ChooseEntry(KeyList(), 0);
    Type(ProgramField(), "5 + ");
    ClickKeys({'3', '='});
    EXPECT_EQ(Text(ProgramField()), "5 + 3 = ");
}

TEST_F(RecordTest, TypedNameIsTakenOverWhenAnotherKeyIsChosen) {
    StoreKey(2, "Old", "");
    OpenDialog();
    ChooseEntry(KeyList(), 1);
    Type(NameField(), "\b\b\bTax");
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Old|Fn3|Fn4"); // not yet taken over
    ChooseEntry(KeyList(), 2);
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Tax|Fn3|Fn4");
    EXPECT_EQ(Text(NameField()), "Fn3");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(2).name, "Tax");
    EXPECT_EQ(Text(Button(core::kCmdFunctionKey1 + 1)), "Tax");
}

// Once the list is dropped down again it shows the name typed so far.
TEST_F(RecordTest, DroppedListShowsTheNameTypedSoFar) {
    OpenDialog();
    ChooseEntry(KeyList(), 1);
    Type(NameField(), "\b\b\bTax");
    ChooseEntry(KeyList(), 1); // dropped down by its arrow, the same key picked again
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Tax|Fn3|Fn4");
    EXPECT_EQ(Text(NameField()), "Tax");
    EXPECT_EQ(shell_.recorder.state.key, 1);
    EXPECT_STREQ(shell_.recorder.working.keys[1].name, "Tax");
}

TEST_F(RecordTest, DeletedNameLabelsTheButtonByDefault) {
    StoreKey(2, "Old", "");
    OpenDialog();
    ChooseEntry(KeyList(), 1);
    Click(NameField());
    ChooseMenuItem(Dialog(), "&Delete");
    EXPECT_EQ(Text(NameField()), "");
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Fn2|Fn3|Fn4");
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(2).name, "");
    EXPECT_EQ(Text(Button(core::kCmdFunctionKey1 + 1)), "Fn2");
}

// Enter presses End Programming without moving the focus out of the field being typed
// in: what was typed there is still taken over.
TEST_F(RecordTest, EnterEndsWithWhatWasTypedInTheField) {
    OpenDialog();
    ChooseEntry(KeyList(), 0);
    Type(NameField(), "\b\b\bHalf");
    PressKey(NameField(), kKeyReturn);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_STREQ(Stored(1).name, "Half");

    OpenDialog();
    ChooseEntry(KeyList(), 0);
    Type(ProgramField(), "/ 2 = ");
    PressKey(ProgramField(), kKeyReturn);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_STREQ(Stored(1).program, "/ 2 = ");
}

// Every way of closing without End Programming leaves keys and labels as they were.
TEST_F(RecordTest, CancelAfterRecordingAndRenamingChangesNothing) {
    struct Way {
        const char* name;
        void (*close)(KeypadTest& test, WindowHandle dialog);
    };
    const Way ways[] = {
        {"Cancel button",
         [](KeypadTest&, WindowHandle dialog) { Click(GetDlgItem(dialog, IDCANCEL)); }},
        {"Esc",
         [](KeypadTest&, WindowHandle dialog) { PressKey(GetDlgItem(dialog, IDOK), kKeyEscape); }},
        {"closed by the desktop",
         [](KeypadTest&, WindowHandle dialog) { CloseFromDesktop(dialog); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StoreKey(1, "Old", "5 + ");
        StoreKey(2, "", "7");
        OpenDialog();
        ChooseEntry(KeyList(), 0);
        ClickKeys({'9'});
        Type(NameField(), "\b\b\bNew");
        ChooseEntry(KeyList(), 1);
        ClickKeys({'*'});
        EXPECT_EQ(ListEntries(KeyList()), "New|Fn2|Fn3|Fn4");
        way.close(*this, Dialog());
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_STREQ(Stored(1).name, "Old");
        EXPECT_STREQ(Stored(1).program, "5 + ");
        EXPECT_STREQ(Stored(2).program, "7");
        EXPECT_EQ(Text(Button(core::kCmdFunctionKey1)), "Old");
        EXPECT_EQ(Text(Button(core::kCmdFunctionKey1 + 1)), "Fn2");
        EXPECT_FALSE(ExtraKeysGreyed());
        EXPECT_FALSE(shell_.recorder.state.recording);
    }
}

TEST_F(RecordTest, ListedKeysFollowTheExtraKeysOption) {
    StoreKey(7, "Seven", "7");
    OpenDialog();
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Fn2|Fn3|Fn4");
    shell_.recorder.working.keys[6].program[0] = '\0'; // not listed: never copied back
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(7).program, "7");

    SendMessage(Keypad(), WM_COMMAND, core::kCmdExtraKeys, 0);
    OpenDialog();
    EXPECT_EQ(ListEntries(KeyList()), "Fn1|Fn2|Fn3|Fn4|Fn5|Fn6|Seven|Fn8|Fn9|Fn10|Fn11");
    ChooseEntry(KeyList(), 10);
    ClickKeys({'8'});
    Click(DialogItem(resources::kEndProgramming));
    EXPECT_STREQ(Stored(11).program, "8");
}

TEST_F(RecordTest, NumberOfKeysCannotChangeWhileTheDialogIsOpen) {
    OpenDialog();
    PressKey(Keypad(), kKeyK, kCtrl); // the greyed item's key
    EXPECT_EQ(shell_.settings.extra_keys, 0);
    Click(DialogItem(IDCANCEL));
    PressKey(Keypad(), kKeyK, kCtrl);
    EXPECT_EQ(shell_.settings.extra_keys, 1);
}

TEST_F(RecordTest, OpeningLetsUpTheKeysHeldDown) {
    WindowHandle five = Button('5');
    QTestKeyPress(Keypad(), kKey5);
    ASSERT_EQ(SendMessage(five, BM_GETSTATE, 0, 0), 1);
    PressKey(Keypad(), kKeyP);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(SendMessage(five, BM_GETSTATE, 0, 0), 0);
    QTestKeyRelease(Keypad(), kKey5);
}

} // namespace
} // namespace programs_test
