// The lookups by number search only the sets of resources handed over, in the order
// handed; before the first set nothing is found.
#include "platform/window/program_resources.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Two programs' sets; both have a dialog 7. The platform keeps them to the end.
constexpr DialogTemplate kFirstDialog{7};
constexpr KeyTable kFirstTable{8};
constexpr const DialogTemplate* kFirstDialogs[] = {nullptr, &kFirstDialog};
constexpr const KeyTable* kFirstTables[] = {&kFirstTable};
constexpr ProgramResources kFirst{kFirstDialogs, {}, kFirstTables, {}};

constexpr DialogTemplate kClashingDialog{7}, kAddedDialog{9};
constexpr MenuTemplate kSecondMenu{9};
constexpr IconImage kSecondIcon{9};
constexpr const DialogTemplate* kSecondDialogs[] = {&kClashingDialog, &kAddedDialog};
constexpr const MenuTemplate* kSecondMenus[] = {&kSecondMenu};
constexpr const IconImage* kSecondIcons[] = {&kSecondIcon};
constexpr ProgramResources kSecond{kSecondDialogs, kSecondMenus, {}, kSecondIcons};

TEST(ProgramResources, LookupsSearchTheHandedSetsInTheOrderHanded) {
    EXPECT_EQ(FindDialogTemplate(7), nullptr);

    UseResources(kFirst);
    EXPECT_EQ(FindDialogTemplate(7), &kFirstDialog);
    EXPECT_EQ(FindKeyTable(8), &kFirstTable);
    EXPECT_EQ(FindKeyTable(7), nullptr); // each kind of record has numbers of its own
    EXPECT_EQ(FindMenuTemplate(7), nullptr);
    EXPECT_EQ(FindIconImage(7), nullptr);

    // The second set adds its numbers; where both have one, the first set keeps it.
    UseResources(kSecond);
    EXPECT_EQ(FindDialogTemplate(7), &kFirstDialog);
    EXPECT_EQ(FindDialogTemplate(9), &kAddedDialog);
    EXPECT_EQ(FindMenuTemplate(9), &kSecondMenu);
    EXPECT_EQ(FindIconImage(9), &kSecondIcon);
    EXPECT_EQ(FindDialogTemplate(10), nullptr);
}

} // namespace
} // namespace platform
