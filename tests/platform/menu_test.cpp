// Menus from their resources: command numbers, check marks and greying, the menu
// initialisation each time the bar is opened, texts after "\t" that are no keys.
#include "platform/window/menu.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>

namespace platform_test {
namespace {

// Works the keypad's menus with mouse clicks at the places Qt gives for titles and items, and
// looks at the same menu from two sides: the Qt actions under bar_ and the handle menu_ that the
// state functions take. A test opens a popup with Open, picks an item with Choose and reads the
// command numbers the keypad got with Commands. SetUp clears the log last, so only messages from
// the test itself are counted.
class MenuTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        keypad_ = Keep(MakeKeypad());
        ShowActive(keypad_);
        menu_ = GetMenu(keypad_);
        bar_ = WidgetOf(keypad_)->findChild<QMenuBar*>();
        ASSERT_NE(bar_, nullptr);
        Log().clear();
    }
    // Opens the popup of the bar with the mouse; answers it.
    QMenu* Open(int index) {
        QAction* title = bar_->actions().at(index);
        QTest::mouseClick(bar_, Qt::LeftButton, {}, bar_->actionGeometry(title).center());
        QMenu* popup = title->menu();
        // Choose clicks at a position inside the popup, so it has to be on the screen first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        return popup;
    }
    void Choose(QMenu* popup, int index) {
        QAction* item = popup->actions().at(index);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
        // The command of a chosen item is posted, so it appears in the log only once the queue has
        // run.
        RunQueue();
    }
    std::vector<WParam> Commands() {
        std::vector<WParam> commands;
        for (const Seen& seen : SeenOf(WM_COMMAND, keypad_))
            commands.push_back(seen.wparam);
        return commands;
    }
    WindowHandle keypad_ = nullptr;
    MenuHandle menu_ = nullptr;
    QMenuBar* bar_ = nullptr;
};

TEST_F(MenuTest, ItemsCarryTheirTextsAndNoShortcuts) {
    QMenu* edit = bar_->actions().at(0)->menu();
    // Copy and Paste, then the tape's, the paper strip's and the program sets' items after a
    // separator each.
    QStringList texts;
    // Separators are actions too, with an empty text, and take part in the indices: 0 is Copy, 1
    // Paste, 2 the first separator.
    for (QAction* action : edit->actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{"&Copy\tCtrl+C", "&Paste\tCtrl+V", "", "Copy &tape",
                                  "Save tape &as...", "", "Paper &strip", "Copy st&rip",
                                  "Sa&ve strip as...", "Pri&nt strip...", "C&lear strip", "",
                                  "E&xport programs...", "&Import programs..."}));
    QMenu* configure = bar_->actions().at(1)->menu();
    EXPECT_EQ(configure->actions().back()->text(), QStringLiteral("Kee&p tape"));
    // The part after the tab is only shown. As a real shortcut it would make Qt act on the key as
    // well.
    for (QAction* action : edit->actions())
        EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_EQ(bar_->actions().size(), 3);
    for (std::uint16_t command : {57634, 57637, 40002, 40008, 40015, 40017, 40003, 40016, 40018,
                                  40005, 40006, 57669, 57700, 57701, 57702, 57703, 57704})
        EXPECT_EQ(GetMenuState(menu_, command), 0) << command; // nothing marked or greyed
    // A command that no item has answers -1, which keeps it apart from 0, an item neither marked
    // nor greyed.
    EXPECT_EQ(GetMenuState(menu_, 1), -1);
}

TEST_F(MenuTest, MarksAndGreyingAnswerThePreviousState) {
    // The answer is the state before the call: 0 for the first mark, MF_CHECKED for the second,
    // which changes nothing.
    EXPECT_EQ(CheckMenuItem(menu_, 40003, MF_CHECKED), 0);
    EXPECT_EQ(CheckMenuItem(menu_, 40003, MF_CHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu_, 40003), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(menu_, 40002, MF_GRAYED), 0);
    EXPECT_EQ(EnableMenuItem(menu_, 40002, MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(menu_, 40003, MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu_, 40003), 0);
}

TEST_F(MenuTest, OpeningInitialisesChoosingPostsTheCommandGreyedChoosesNothing) {
    EnableMenuItem(menu_, 57637, MF_GRAYED);
    QMenu* edit = Open(0);
    EXPECT_EQ(SeenOf(WM_INITMENU, keypad_).size(), 1u);
    EXPECT_EQ(SeenOf(WM_INITMENU, keypad_)[0].wparam, reinterpret_cast<WParam>(menu_));
    Choose(edit, 1); // Paste, greyed
    EXPECT_TRUE(Commands().empty());
    // Hidden by hand, so that the second Open finds the menu closed and brings a new
    // initialisation.
    edit->hide();
    EnableMenuItem(menu_, 57637, MF_ENABLED);
    edit = Open(0);
    // The log still holds the first opening, so two means one for each.
    EXPECT_EQ(SeenOf(WM_INITMENU, keypad_).size(), 2u);
    Choose(edit, 1);
    EXPECT_EQ(Commands(), (std::vector<WParam>{57637}));
}

TEST_F(MenuTest, ChoosingAMarkedItemLeavesTheMarkToTheProgram) {
    CheckMenuItem(menu_, 40003, MF_CHECKED);
    QMenu* configure = Open(1);
    // Stays -1 if no text fits, and the assertion stops the test before Choose could use it as an
    // index.
    int top = -1;
    for (int i = 0; i < configure->actions().size(); ++i)
        if (configure->actions().at(i)->text().startsWith(QStringLiteral("Always on &Top")))
            top = i;
    ASSERT_GE(top, 0);
    Choose(configure, top);
    EXPECT_EQ(Commands(), (std::vector<WParam>{40003}));
    // A menu that toggled its own item would answer 0 here.
    EXPECT_EQ(GetMenuState(menu_, 40003), static_cast<int>(MF_CHECKED));
}

} // namespace
} // namespace platform_test
