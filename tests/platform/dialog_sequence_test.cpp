// Making a dialog from a template, as message sequences: what the dialog procedure (or the
// procedure of the template's class) and the controls get, in order, from WM_CREATE to the
// last WM_DESTROY. The template is the suite's own. On a real X server, where the focus
// comes as the desktop gives it.
#include "message_sequence.h"

#include <QTimer>

#include <initializer_list>

namespace platform_test {
namespace {

enum : int { kLabel = 10, kHelp = 3, kEdit = 11 };

// The first control that takes the focus (Help) is no tab stop: the first tab stop is the
// edit field after it.
const ControlTemplate kControls[] = {
    {ControlKind::Label, kLabel, "&Name:", 4, 6, 40, 8, 0},
    {ControlKind::PushButton, kHelp, "&Help", 4, 40, 40, 14, 0},
    {ControlKind::Edit, kEdit, "", 48, 4, 88, 12, WS_TABSTOP | WS_BORDER},
    {ControlKind::DefPushButton, IDOK, "OK", 96, 40, 40, 14, WS_TABSTOP},
};
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];

constexpr const char* kFace = "DejaVu Sans";
constexpr const char* kClass = "QuorvaneSequenceDialog";

DialogTemplate Template(std::uint32_t style, const char* font_face, const char* class_name) {
    DialogTemplate made;
    made.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | style;
    made.x = 20;
    made.y = 20;
    made.cx = 140;
    made.cy = 60;
    made.caption = "Sequence";
    made.class_name = class_name;
    made.font_face = font_face;
    made.font_points = font_face ? 8 : 0;
    made.controls = kControls;
    made.control_count = kControlCount;
    return made;
}

// What the procedures answer to WM_INITDIALOG, and what they found when it came: the
// controls' fonts (given by WM_SETFONT only) and whether the window was shown yet.
LResult init_answer = 1;
struct AtInitDialog {
    std::vector<FontHandle> fonts;
    bool visible = false;
};
AtInitDialog at_init;

// Writes the message down; at WM_INITDIALOG notes what the controls hold, and records
// them from then on.
void Note(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    Log().push_back(Seen{window, message, wparam, lparam});
    if (message != WM_INITDIALOG)
        return;
    at_init.visible = IsWindowVisible(window) != 0;
    for (WindowHandle child = GetWindow(window, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        at_init.fonts.push_back(reinterpret_cast<FontHandle>(SendMessage(child, WM_GETFONT, 0, 0)));
    RecordControls(window);
}

LResult SequenceDialogProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    Note(dialog, message, wparam, lparam);
    return message == WM_INITDIALOG ? init_answer : 0;
}

// The procedure of the template's class: no dialog manager behind it.
LResult SequenceClassProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    Note(window, message, wparam, lparam);
    return message == WM_INITDIALOG ? init_answer : DefWindowProc(window, message, wparam, lparam);
}

const char* SequenceClass() {
    static const bool registered = [] {
        WindowClass window_class;
        window_class.proc = SequenceClassProc;
        window_class.name = kClass;
        return RegisterClass(&window_class) == 1;
    }();
    (void)registered;
    return kClass;
}

// The rows that recur: made (WM_INITDIALOG names the first tab stop), the edit field
// focused (it tells its dialog), and destroyed (the window first, then its controls in
// template order).
const std::vector<Step> kMade = {
    {kTopLevel, WM_CREATE},
    {kTopLevel, WM_INITDIALOG, kEdit},
};
const std::vector<Step> kEditFocused = {
    {kEdit, WM_SETFOCUS, kNoWindow},
    {kTopLevel, WM_COMMAND, kEdit, EN_SETFOCUS},
};
const std::vector<Step> kDestroyed = {
    {kTopLevel, WM_DESTROY}, {kLabel, WM_DESTROY}, {kHelp, WM_DESTROY},
    {kEdit, WM_DESTROY},     {IDOK, WM_DESTROY},
};

std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> joined;
    for (const std::vector<Step>& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class DialogSequenceTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SequenceClass();
        Fresh();
    }
    // Nothing recorded, nothing found, and WM_INITDIALOG answered with 1.
    static void Fresh() {
        Log().clear();
        ForgetRecordedWindows();
        init_answer = 1;
        at_init = AtInitDialog{};
    }
    // Modeless, through the suite's dialog procedure; the class's procedure instead when
    // the template names it (the dialog procedure then gets nothing: else each row would
    // come twice).
    WindowHandle Make(const DialogTemplate& dialog_template) {
        return Keep(CreateDialogIndirect(&dialog_template, nullptr, SequenceDialogProc));
    }
    // Runs the loop until a control has the focus.
    static void UntilFocused(WindowHandle dialog) {
        EXPECT_TRUE(QTest::qWaitFor([dialog] {
            RunQueue(dialog);
            return GetFocus() != nullptr;
        })) << "no control got the focus";
    }
};

TEST_F(DialogSequenceTest, CreateThenControlsWithTheTemplateFontThenInitDialogThenShown) {
    // Painting and the focus come later, from the desktop.
    struct Case {
        const char* name;
        const char* font_face;
        const char* class_name;
        std::uint32_t style;
    };
    const Case cases[] = {
        {"system font, hidden", nullptr, nullptr, 0},
        {"template font, shown", kFace, nullptr, WS_VISIBLE},
        {"class, template font, hidden", kFace, kClass, 0},
        {"class, system font, shown", nullptr, kClass, WS_VISIBLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        WindowHandle dialog = Make(Template(c.style, c.font_face, c.class_name));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(SequenceIs(kMade));
        auto font = reinterpret_cast<FontHandle>(SendMessage(dialog, WM_GETFONT, 0, 0));
        EXPECT_EQ(font != nullptr, c.font_face != nullptr);
        EXPECT_EQ(at_init.fonts, std::vector<FontHandle>(kControlCount, font));
        EXPECT_FALSE(at_init.visible);
        EXPECT_EQ(IsWindowVisible(dialog) != 0, (c.style & WS_VISIBLE) != 0);
        DestroyWindow(dialog);
        // A window of a class of its own leaves the template font to its program.
        if (c.class_name && font)
            DeleteObject(font);
    }
}

TEST_F(DialogSequenceTest, InitDialogAnswerDecidesTheFocus) {
    struct Case {
        LResult answer;
        std::vector<Step> after_making;
    };
    const Case cases[] = {
        {1, kEditFocused}, // the first tab stop
        // The platform sets none: the desktop gives it to the first control that takes
        // it, tab stop or not.
        {0, {{kHelp, WM_SETFOCUS, kNoWindow}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Fresh();
        init_answer = c.answer;
        WindowHandle dialog = Make(Template(WS_VISIBLE, kFace, nullptr));
        Log().clear();
        UntilFocused(dialog);
        EXPECT_TRUE(SequenceIs(c.after_making));
        DestroyWindow(dialog);
    }
}

// The desktop's close request: the class's procedure gets it as it is, and its default
// handling destroys the window; the dialog class turns it into the command IDCANCEL
// (posted) and leaves the window to the dialog procedure.
TEST_F(DialogSequenceTest, CloseRequestWithAndWithoutTheDialogManager) {
    struct Case {
        const char* class_name;
        std::vector<Step> after_close;
        bool destroyed;
    };
    const Case cases[] = {
        {kClass, kDestroyed, true},
        {nullptr, {{kTopLevel, WM_COMMAND, IDCANCEL, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_name ? c.class_name : "dialog class");
        Fresh();
        WindowHandle dialog = Make(Template(WS_VISIBLE, nullptr, c.class_name));
        UntilFocused(dialog);
        WidgetOf(dialog)->close();
        RunQueue(dialog);
        EXPECT_TRUE(
            SequenceIs(Joined({kMade, kEditFocused, {{kTopLevel, WM_CLOSE}}, c.after_close})));
        EXPECT_EQ(IsWindow(dialog) == 0, c.destroyed);
        DestroyWindow(dialog);
    }
}

// The modal box ends when its edit field gets the focus; a stuck box ends after a while
// with -2, so that a missing focus fails the test in place of hanging it.
WindowHandle box = nullptr;
LResult EndingDialogProc(WindowHandle dialog, unsigned message, WParam wparam, LParam lparam) {
    LResult answer = SequenceDialogProc(dialog, message, wparam, lparam);
    if (message == WM_INITDIALOG)
        box = dialog;
    if (message == WM_COMMAND && wparam == kEdit &&
        (static_cast<std::uint32_t>(lparam) >> 16) == EN_SETFOCUS)
        EndDialog(dialog, 5);
    return answer;
}

TEST_F(DialogSequenceTest, EndDialogHidesTheBoxThenDestroysItAndItsControls) {
    // EndDialog(5) comes with the focus; hiding the box takes the focus away.
    const std::vector<Step> hidden = {
        {kEdit, WM_KILLFOCUS, kNoWindow},
        {kTopLevel, WM_COMMAND, kEdit, EN_KILLFOCUS},
    };
    box = nullptr;
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { EndDialog(box, -2); });
    stuck.start(10000);
    const DialogTemplate modal = Template(0, kFace, nullptr); // shown without WS_VISIBLE
    EXPECT_EQ(DialogBoxIndirect(&modal, nullptr, EndingDialogProc), 5);
    EXPECT_TRUE(SequenceIs(Joined({kMade, kEditFocused, hidden, kDestroyed})));
    EXPECT_FALSE(IsWindow(box));
}

} // namespace
} // namespace platform_test
