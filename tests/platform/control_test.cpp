// The drop-down lists, the edit fields and the list boxes: what the program asks of them,
// and the notifications the user's actions send to the parent.
#include "window_fixture.h"

#include <QAbstractItemView>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

namespace platform_test {
namespace {

class ControlTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dialog_ = Keep(CreateDialog(5039, nullptr, RecordingDialogProc));
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(dialog_)));
        list_ = GetDlgItem(dialog_, 5041);
        field_ = GetDlgItem(dialog_, 5016);
        for (const char* name : {"Fn1", "Fn2", "Fn3"})
            SendMessage(list_, CB_ADDSTRING, 0, reinterpret_cast<LParam>(name));
        Log().clear();
    }
    // The notifications of the control to the dialog, in order.
    std::vector<std::uint16_t> Notifications(int id) {
        std::vector<std::uint16_t> codes;
        for (const Seen& seen : SeenOf(WM_COMMAND, dialog_))
            if (static_cast<int>(seen.wparam) == id)
                codes.push_back(HighWord(static_cast<std::uintptr_t>(seen.lparam)));
        return codes;
    }
    void Type(WindowHandle window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        RunQueue(dialog_);
        (void)window;
    }
    WindowHandle dialog_ = nullptr;
    WindowHandle list_ = nullptr;
    WindowHandle field_ = nullptr;
};

TEST_F(ControlTest, ListReportsTheUsersSelectionNotTheProgramsAndItsFocusLoss) {
    EXPECT_EQ(SendMessage(list_, CB_SETCURSEL, 0, 0), 0);
    EXPECT_TRUE(Notifications(5041).empty()); // the program's own change
    SetFocus(GetDlgItem(list_, COMBO_EDIT_ID));
    RunQueue(dialog_);
    Type(list_, Qt::Key_Down);
    EXPECT_EQ(SendMessage(list_, CB_GETCURSEL, 0, 0), 1);
    Type(list_, Qt::Key_Tab); // the focus leaves the list for End Programming
    EXPECT_EQ(FocusedId(), 1);
    std::vector<std::uint16_t> codes = Notifications(5041);
    std::vector<std::uint16_t> wanted{CBN_SETFOCUS, CBN_SELCHANGE, CBN_KILLFOCUS};
    EXPECT_EQ(codes, wanted);
}

TEST_F(ControlTest, ListItemsByIndexWithBoundedReads) {
    EXPECT_EQ(SendMessage(list_, CB_INSERTSTRING, 0, reinterpret_cast<LParam>("first")), 0);
    EXPECT_EQ(SendMessage(list_, CB_GETCOUNT, 0, 0), 4);
    char small[4];
    TextBuffer buffer{small, sizeof small};
    EXPECT_EQ(SendMessage(list_, CB_GETLBTEXT, 0, reinterpret_cast<LParam>(&buffer)), 3);
    EXPECT_STREQ(small, "fir");
    EXPECT_EQ(SendMessage(list_, CB_GETLBTEXTLEN, 0, 0), 5);
    EXPECT_EQ(SendMessage(list_, CB_GETLBTEXT, 9, reinterpret_cast<LParam>(&buffer)), CB_ERR);
    EXPECT_EQ(SendMessage(list_, CB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(list_, CB_GETCURSEL, 0, 0), CB_ERR);
    SendMessage(list_, CB_SHOWDROPDOWN, 1, 0);
    EXPECT_EQ(SendMessage(list_, CB_GETDROPPEDSTATE, 0, 0), 1);
    SendMessage(list_, CB_SHOWDROPDOWN, 0, 0);
    EXPECT_EQ(SendMessage(list_, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(Notifications(5041), (std::vector<std::uint16_t>{CBN_DROPDOWN, CBN_CLOSEUP}));
    SendMessage(list_, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list_, CB_GETCOUNT, 0, 0), 0);
}

// Many entries at once land in order where they are put, the selection stays on its entry,
// and single inserts and deletes at any place keep the order; a reader hears no padding.
TEST_F(ControlTest, ManyEntriesAtOnceAndTheOrderOfEveryChange) {
    SendMessage(list_, CB_SETCURSEL, 1, 0); // "Fn2"
    TextList list{"  a\nb\nc  \n", 3};
    EXPECT_EQ(SendMessage(list_, CB_INSERTSTRINGS, 1, reinterpret_cast<LParam>(&list)), 1);
    SendMessage(list_, CB_INSERTSTRING, 6, reinterpret_cast<LParam>("end"));
    SendMessage(list_, CB_DELETESTRING, 0, 0);
    SendMessage(list_, CB_INSERTSTRING, 0, reinterpret_cast<LParam>("top"));
    std::vector<std::string> entries;
    for (int i = 0; i < SendMessage(list_, CB_GETCOUNT, 0, 0); ++i) {
        char text[16];
        TextBuffer buffer{text, sizeof text};
        SendMessage(list_, CB_GETLBTEXT, static_cast<WParam>(i), reinterpret_cast<LParam>(&buffer));
        entries.push_back(text);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"top", "  a", "b", "c  ", "Fn2", "Fn3", "end"}));
    EXPECT_EQ(SendMessage(list_, CB_GETCURSEL, 0, 0), 4);
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(list_));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemData(1, Qt::AccessibleTextRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(SendMessage(list_, CB_INSERTSTRINGS, 99, reinterpret_cast<LParam>(&list)), CB_ERR);
}

TEST_F(ControlTest, NameFieldKeepsItsLimitAndSelection) {
    WindowHandle name = GetDlgItem(list_, COMBO_EDIT_ID);
    ASSERT_NE(name, nullptr);
    SendMessage(list_, CB_LIMITTEXT, 5, 0);
    SetFocus(name);
    RunQueue(dialog_);
    QTest::keyClicks(QApplication::focusWidget(), "Sevenchars");
    RunQueue(dialog_);
    char text[32];
    EXPECT_EQ(SendMessage(list_, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text)), 5);
    EXPECT_STREQ(text, "Seven");
    EXPECT_EQ(SendMessage(list_, CB_GETEDITSEL, 0, 0), 5 | (5 << 16));
    SendMessage(list_, CB_SETEDITSEL, 0, 1 | (3 << 16));
    EXPECT_EQ(SendMessage(list_, CB_GETEDITSEL, 0, 0), 1 | (3 << 16));
    EXPECT_FALSE(Notifications(5041).empty());
    EXPECT_EQ(Notifications(5041).back(), CBN_EDITCHANGE);
}

// Limits count characters (code points), whatever their script or their UTF-16 length.
TEST_F(ControlTest, FieldLimitsCountCharactersInAnyScript) {
    struct Case {
        WindowHandle field;
        QString pasted;
        const char* kept;
    };
    WindowHandle name = GetDlgItem(list_, COMBO_EDIT_ID);
    EnableWindow(field_, 1);
    SendMessage(list_, CB_LIMITTEXT, 5, 0);
    SendMessage(field_, EM_LIMITTEXT, 5, 0);
    const Case cases[] = {
        {name, QStringLiteral("öäüßéñ"), "öäüßé"},
        {field_, QStringLiteral("Ωμέγα!"), "Ωμέγα"},
        {name,
         QString::fromUtf8("\xF0\x9D\x94\x84\xF0\x9D\x94\x85\xF0\x9D\x94\x86"
                           "\xF0\x9D\x94\x87\xF0\x9D\x94\x88\xF0\x9D\x94\x89"),
         "\xF0\x9D\x94\x84\xF0\x9D\x94\x85\xF0\x9D\x94\x86\xF0\x9D\x94\x87\xF0\x9D\x94\x88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        SendMessage(c.field == name ? list_ : field_, WM_SETTEXT, 0, reinterpret_cast<LParam>(""));
        SetFocus(c.field);
        RunQueue(dialog_);
        QApplication::clipboard()->setText(c.pasted);
        SendMessage(c.field == name ? list_ : field_, WM_PASTE, 0, 0);
        RunQueue(dialog_);
        char text[64];
        SendMessage(c.field == name ? list_ : field_, WM_GETTEXT, sizeof text,
                    reinterpret_cast<LParam>(text));
        EXPECT_STREQ(text, c.kept);
    }
    // Typed in the middle, only what fits goes in; the end stays.
    SendMessage(field_, WM_SETTEXT, 0, reinterpret_cast<LParam>("ab"));
    SetFocus(field_);
    SendMessage(field_, EM_SETSEL, 1, 1);
    for (int i = 0; i < 5; ++i) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Odiaeresis,
                            QStringLiteral("ö"), Qt::NoModifier);
    }
    RunQueue(dialog_);
    char text[64];
    SendMessage(field_, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
    EXPECT_STREQ(text, "aöööb");
}

TEST_F(ControlTest, ProgramFieldEditsThroughTheClipboardAndReportsFocusLoss) {
    EnableWindow(field_, 1);
    SendMessage(field_, EM_LIMITTEXT, 5, 0);
    SetFocus(field_);
    RunQueue(dialog_);
    QTest::keyClicks(QApplication::focusWidget(), "12+3");
    RunQueue(dialog_);
    SendMessage(field_, EM_SETSEL, 0, 2);
    EXPECT_EQ(SendMessage(field_, EM_GETSEL, 0, 0), 0 | (2 << 16));
    SendMessage(field_, WM_CUT, 0, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
    SendMessage(field_, EM_SETSEL, 2, -1);
    SendMessage(field_, WM_PASTE, 0, 0);
    SendMessage(field_, WM_PASTE, 0, 0); // beyond the limit of 5: only what fits
    char text[32];
    SendMessage(field_, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
    EXPECT_STREQ(text, "+3121");
    Type(field_, Qt::Key_Tab); // round to End Programming
    std::vector<std::uint16_t> codes = Notifications(5016);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), EN_KILLFOCUS);
}

TEST_F(ControlTest, ReadOnlyUpperCaseFieldOfTheInstaller) {
    WindowClass install_class;
    install_class.proc = RecordingProc;
    install_class.name = "Install";
    RegisterClass(&install_class);
    WindowHandle installer = Keep(CreateDialog(101, nullptr, nullptr));
    ASSERT_NE(installer, nullptr);
    WindowHandle directory = GetDlgItem(installer, 1001);
    SetDlgItemText(installer, 1001, "c:\\quorvane");
    char text[32];
    SendMessage(directory, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
    EXPECT_STREQ(text, "C:\\QUORVANE");
    auto* edit = static_cast<QLineEdit*>(WidgetOf(directory));
    EXPECT_TRUE(edit->isReadOnly());
    // The drive box is a combo box with its own edit field, apart from the field 1001.
    EXPECT_NE(GetDlgItem(GetDlgItem(installer, 1000), COMBO_EDIT_ID), directory);
    // The font the template gave the window is the program's to release.
    auto font = reinterpret_cast<FontHandle>(SendMessage(installer, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    DestroyWindow(installer);
    EXPECT_EQ(DeleteObject(font), 1);
}

// WS_CAPTION holds the WS_BORDER bit: a border alone gives no title bar, and a caption
// alone gives an edit field no frame.
using StyleTest = WindowTest;
TEST_F(StyleTest, BorderAndCaptionAreToldApart) {
    const struct {
        std::uint32_t style;
        bool title;
    } windows[] = {{WS_POPUP | WS_BORDER, false}, {WS_POPUP | WS_CAPTION, true}};
    for (const auto& c : windows) {
        WindowHandle window =
            Keep(CreateWindow(RecordingClass(), "t", c.style, 0, 0, 90, 60, nullptr, 0));
        EXPECT_EQ(WidgetOf(window)->windowFlags().testFlag(Qt::WindowTitleHint), c.title)
            << std::hex << c.style;
    }
    const struct {
        std::uint32_t style;
        bool frame;
    } fields[] = {{WS_CHILD, false}, {WS_CHILD | WS_BORDER, true}, {WS_CHILD | WS_CAPTION, false}};
    WindowHandle parent = MakeWindow();
    for (const auto& c : fields) {
        WindowHandle field = CreateWindow("Edit", "", c.style, 0, 0, 50, 20, parent, 7);
        EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(field))->hasFrame(), c.frame)
            << std::hex << c.style;
    }
}

// A list box's lines are its parent's: told how many there are and how many are new (a
// full list moves its lines within its rows), read back through the parent by index, the
// newest current once the list has the focus.
std::vector<std::string>& OwnedLines() {
    static std::vector<std::string> lines;
    return lines;
}

LResult LineOwnerProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message != WM_GETLISTLINE)
        return DefWindowProc(window, message, wparam, lparam);
    auto* buffer = reinterpret_cast<TextBuffer*>(lparam);
    if (wparam >= OwnedLines().size() || !buffer)
        return 0;
    std::snprintf(buffer->text, buffer->size, "%s", OwnedLines()[wparam].c_str());
    return 1;
}

class ListBoxTest : public WindowTest {
  protected:
    WindowHandle MakeOwner() {
        static const bool registered = [] {
            WindowClass window_class;
            window_class.proc = LineOwnerProc;
            window_class.name = "QuorvaneLineOwner";
            return RegisterClass(&window_class) == 1;
        }();
        EXPECT_TRUE(registered);
        return Keep(CreateWindow("QuorvaneLineOwner", "lines", WS_POPUP | WS_CAPTION, 10, 10, 200,
                                 100, nullptr, 0));
    }
};

TEST_F(ListBoxTest, TheOwnersLinesCountedMovedUpAndReadBack) {
    WindowHandle parent = MakeOwner();
    ShowWindow(parent, SW_SHOWNORMAL);
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(parent)));
    WindowHandle list = CreateWindow("ListBox", "", WS_CHILD, 0, 0, 120, 80, parent, 9);
    ASSERT_NE(list, nullptr);
    using Lines = std::vector<std::string>;
    // The owner keeps its newest keep lines; the list is told of each change.
    auto add = [list](Lines added, std::size_t keep) {
        Lines& lines = OwnedLines();
        lines.insert(lines.end(), added.begin(), added.end());
        if (lines.size() > keep)
            lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(keep));
        EXPECT_EQ(SendMessage(list, LB_SETCOUNT, lines.size(), static_cast<LParam>(added.size())),
                  0);
    };
    auto shown = [list] {
        Lines lines;
        for (LResult i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[16] = {};
            TextBuffer buffer{text, sizeof text};
            SendMessage(list, LB_GETTEXT, static_cast<WParam>(i),
                        reinterpret_cast<LParam>(&buffer));
            lines.emplace_back(text);
        }
        return lines;
    };
    auto drawn = [list](int row) {
        auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(list));
        return view->model()->index(row, 0).data().toString().toStdString();
    };
    OwnedLines().clear();
    add({"a", "b", "c"}, 10);
    EXPECT_EQ(shown(), (Lines{"a", "b", "c"}));
    add({"d", "e"}, 3);
    EXPECT_EQ(shown(), (Lines{"c", "d", "e"}));
    EXPECT_EQ(drawn(0), "c") << "the rows show the lines moved up";
    add({"1", "2", "3", "4", "5"}, 3);
    EXPECT_EQ(shown(), (Lines{"3", "4", "5"}));
    char small[2];
    TextBuffer buffer{small, sizeof small};
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 3, reinterpret_cast<LParam>(&buffer)), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LParam>(&buffer)), 1);
    EXPECT_STREQ(small, "3");
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_SETCOUNT, static_cast<WParam>(-1), 0), LB_ERR);

    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    SetFocus(list);
    RunQueue(list);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2) << "the focus comes to the newest";
    add({"6"}, 3);
    EXPECT_EQ(shown(), (Lines{"4", "5", "6"}));
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    add({"7"}, 4);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3) << "a row added is the current one";
    OwnedLines().clear();
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

// Lines moving up in a full list of many rows only draw it again: the view does not lay
// its rows out anew (in batches, its last rows would have no place for a while).
TEST_F(ListBoxTest, LinesMovingUpLayNothingOutAgain) {
    WindowHandle parent = MakeOwner();
    WindowHandle list =
        CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 80, parent, 9);
    ShowWindow(parent, SW_SHOWNORMAL);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(parent)));
    OwnedLines().assign(5000, "line");
    SendMessage(list, LB_SETCOUNT, 5000, 5000);
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(list));
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 5000);
    // The last row but one: the view places its last row only with the next row to come.
    QModelIndex last = view->model()->index(4998, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->visualRect(last).isValid(); }));
    OwnedLines().back() = "newest";
    SendMessage(list, LB_SETCOUNT, 5000, 1);
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 5000);
    QApplication::processEvents();
    EXPECT_TRUE(view->visualRect(last).isValid());
    OwnedLines().clear();
}

TEST_F(ControlTest, PushedLookWithoutAClick) {
    WindowHandle button = GetDlgItem(dialog_, 2);
    EXPECT_EQ(SendMessage(button, BM_SETSTATE, 1, 0), 0);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 1);
    SendMessage(button, BM_SETSTATE, 0, 0);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0);
    EXPECT_TRUE(Notifications(2).empty());
    QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
    EXPECT_EQ(Notifications(2), (std::vector<std::uint16_t>{BN_CLICKED}));
}

} // namespace
} // namespace platform_test

namespace platform_test {
namespace {

// Without the dialog step (the installer's window) Tab and Enter mean nothing to the
// controls; a push button answers the space bar.
TEST_F(ControlTest, WithoutTheDialogStepTabAndEnterDoNothing) {
    WindowClass install_class;
    install_class.proc = RecordingProc;
    install_class.name = "Install";
    RegisterClass(&install_class);
    WindowHandle installer = CreateDialog(101, nullptr, nullptr);
    ShowActive(installer);
    WindowHandle ok = GetDlgItem(installer, 1);
    SetFocus(ok);
    RunQueue();
    Log().clear();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(WidgetOf(ok), key);
        RunQueue();
    }
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_TRUE(SeenOf(WM_COMMAND, installer).empty());
    QTest::keyClick(WidgetOf(ok), Qt::Key_Space);
    RunQueue();
    std::vector<Seen> commands = SeenOf(WM_COMMAND, installer);
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands.empty() ? 0u : commands[0].wparam, 1u);
    // The installer releases the font its template gave the window.
    auto font = reinterpret_cast<FontHandle>(SendMessage(installer, WM_GETFONT, 0, 0));
    DestroyWindow(installer);
    DeleteObject(font);
}

} // namespace
} // namespace platform_test

namespace platform_test {
namespace {

// Enter in a dropped-down list picks the entry and closes the list; it presses no
// button of the dialog.
TEST_F(ControlTest, EnterInTheDroppedDownListIsTheLists) {
    SetFocus(GetDlgItem(list_, COMBO_EDIT_ID));
    RunQueue(dialog_);
    SendMessage(list_, CB_SHOWDROPDOWN, 1, 0);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QWidget* view = static_cast<QComboBox*>(WidgetOf(list_))->view();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    RunQueue(dialog_);
    EXPECT_EQ(SendMessage(list_, CB_GETDROPPEDSTATE, 0, 0), 0);
    for (const Seen& seen : SeenOf(WM_COMMAND, dialog_))
        EXPECT_NE(seen.wparam, 1u);
    std::vector<std::uint16_t> codes = Notifications(5041);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_SELCHANGE), codes.end());
}

} // namespace
} // namespace platform_test
