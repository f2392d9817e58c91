// Placement: the hooks asked before every change (position changing, then the frame
// calculation when the change asks for it), z-order, the icon state and the metrics.
#include "platform/window/placement.h"
#include "window_fixture.h"

namespace platform_test {
namespace {

// A procedure like the keypad's placement rules: every change gets SWP_FRAMECHANGED,
// a window becoming 36 wide goes to the remembered icon spot, and the frame calculation
// records where the normal window stands.
struct Hooks {
    // The records are static because a window procedure is a plain function and has no object to
    // keep them in. SetUp empties them before every test.
    static std::vector<WindowPos> changing;
    static std::vector<NcCalcSizeParams> frames;
    static int shift_x;
    static LResult Proc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
        if (message == WM_WINDOWPOSCHANGING) {
            // The message carries a pointer to the pending change, so what is written here alters
            // where the window will go.
            auto* position = reinterpret_cast<WindowPos*>(lparam);
            position->flags |= SWP_FRAMECHANGED;
            // The width means something only when the change sets a size, hence the flag is tested
            // before cx is compared with 36.
            if (!(position->flags & SWP_NOSIZE) && position->cx == 36) {
                position->x = 300;
                position->y = 200;
            }
            // Stored after the edits, so the tests see the change as the hook left it, with
            // SWP_FRAMECHANGED and the icon spot included.
            changing.push_back(*position);
        }
        // Only with a nonzero wparam does lparam point to the structure that holds both the
        // proposed and the previous rectangle.
        if (message == WM_NCCALCSIZE && wparam) {
            auto* params = reinterpret_cast<NcCalcSizeParams*>(lparam);
            // Both edges move together, so the width stays as it was. The icon is left out of the
            // shift and stays on the spot chosen above.
            if (params->proposed.right - params->proposed.left != 36) {
                params->proposed.left += shift_x;
                params->proposed.right += shift_x;
            }
            frames.push_back(*params);
        }
        return RecordingProc(window, message, wparam, lparam);
    }
};
std::vector<WindowPos> Hooks::changing;
std::vector<NcCalcSizeParams> Hooks::frames;
int Hooks::shift_x = 0;

class PlacementTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window_ = MakeWindow();
        // The hook is put in after the window is made, so creation does not pass through it. The
        // records and the log are then cleared so that every count in a test starts from zero.
        SetWindowLong(window_, GWL_WNDPROC, reinterpret_cast<LParam>(Hooks::Proc));
        Hooks::changing.clear();
        Hooks::frames.clear();
        Hooks::shift_x = 0;
        Log().clear();
    }
    Rect RectOf(WindowHandle window) {
        Rect rect;
        EXPECT_EQ(GetWindowRect(window, &rect), 1);
        return rect;
    }
    WindowHandle window_ = nullptr;
};

TEST_F(PlacementTest, HooksAskedBeforeTheChangeAndTheFrameCalculationHasTheLastWord) {
    Rect before = RectOf(window_);
    Hooks::shift_x = 10;
    // The hook first sees the requested x of 100; the frame calculation then adds 10, and 110 is
    // where the window ends up. The zero width and height are ignored because of SWP_NOSIZE.
    ASSERT_EQ(SetWindowPos(window_, HWND_TOP, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER), 1);
    ASSERT_EQ(Hooks::changing.size(), 1u);
    EXPECT_EQ(Hooks::changing[0].x, 100);
    ASSERT_EQ(Hooks::frames.size(), 1u);
    EXPECT_EQ(Hooks::frames[0].previous.left, before.left);
    EXPECT_EQ(Hooks::frames[0].proposed.left, 110);
    Rect after = RectOf(window_);
    EXPECT_EQ(after.left, 110);
    EXPECT_EQ(after.top, 50);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    // The order: position changing, then the frame calculation.
    std::vector<unsigned> order;
    for (const Seen& seen : Log())
        order.push_back(seen.message);
    // The whole log is compared, so any further message the procedure received during the move
    // would fail the test as well.
    EXPECT_EQ(order, (std::vector<unsigned>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE}));
}

TEST_F(PlacementTest, SizesAndZOrderAreAskedToo) {
    SetWindowPos(window_, HWND_TOP, 0, 0, 321, 144, SWP_NOMOVE | SWP_NOZORDER);
    Rect rect = RectOf(window_);
    EXPECT_EQ(rect.right - rect.left, 321);
    EXPECT_EQ(rect.bottom - rect.top, 144);
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(IsTopmost(window_));
    SetWindowPos(window_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(IsTopmost(window_));
    // Three calls give three of each record. Even the two pure z-order changes reach the frame
    // calculation, since the hook adds SWP_FRAMECHANGED to every change.
    EXPECT_EQ(Hooks::changing.size(), 3u);
    EXPECT_EQ(Hooks::frames.size(), 3u);
    EXPECT_EQ(Hooks::changing[1].insert_after, HWND_TOPMOST);
}

TEST_F(PlacementTest, MinimisedIsA36PixelIconThatRestoresByDoubleClick) {
    ShowActive(window_);
    SetWindowPos(window_, HWND_TOP, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Rect normal = RectOf(window_);
    Hooks::changing.clear();
    Hooks::frames.clear();
    // Minimising goes through the same two hooks as an ordinary move: one change with a width of
    // 36, which the hook sends to 300, 200, and one frame calculation whose previous rectangle is
    // still the normal window.
    ShowWindow(window_, SW_SHOWMINIMIZED);
    EXPECT_EQ(IsIconic(window_), 1);
    ASSERT_EQ(Hooks::changing.size(), 1u);
    EXPECT_EQ(Hooks::changing[0].cx, 36);
    ASSERT_EQ(Hooks::frames.size(), 1u);
    EXPECT_EQ(Hooks::frames[0].previous.right - Hooks::frames[0].previous.left,
              normal.right - normal.left);
    Rect icon = RectOf(window_);
    EXPECT_EQ(icon.left, 300); // where the hook put it
    EXPECT_EQ(icon.top, 200);
    EXPECT_EQ(icon.right - icon.left, 36);
    EXPECT_EQ(icon.bottom - icon.top, 36);
    // The window's own widget is hidden while iconic; the icon on screen is another top-level
    // widget, found below by its size of 36 by 36.
    EXPECT_FALSE(WidgetOf(window_)->isVisible());

    // Dragging the icon asks for the drag icon and then for the move.
    QWidget* icon_widget = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->size() == QSize(36, 36))
            icon_widget = top;
    ASSERT_NE(icon_widget, nullptr);
    Hooks::changing.clear();
    // The pointer goes from 5, 5 to 30, 25 within the icon, a distance of 25 and 20, which takes
    // the icon from 300, 200 to 325, 220. The whole drag must make just one position change.
    QTest::mousePress(icon_widget, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(icon_widget, QPoint(30, 25));
    QTest::mouseRelease(icon_widget, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_EQ(SeenOf(WM_QUERYDRAGICON, window_).size(), 1u);
    ASSERT_EQ(Hooks::changing.size(), 1u);
    EXPECT_EQ(RectOf(window_).left, 325);
    EXPECT_EQ(RectOf(window_).top, 220);

    Hooks::frames.clear();
    QTest::mouseDClick(icon_widget, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(IsIconic(window_), 0);
    ASSERT_EQ(Hooks::frames.size(), 1u);
    // Restoring reports the icon as the previous rectangle, the reverse of what minimising did.
    EXPECT_EQ(Hooks::frames[0].previous.right - Hooks::frames[0].previous.left, 36);
    Rect restored = RectOf(window_);
    // Dragging the icon must not touch the remembered normal place, so the window returns to where
    // it stood before it was minimised.
    EXPECT_EQ(restored.left, normal.left);
    EXPECT_EQ(restored.right - restored.left, normal.right - normal.left);
    EXPECT_TRUE(WidgetOf(window_)->isVisible());
}

TEST_F(PlacementTest, MinimisingAndRestoringKeepTheNativeWindow) {
    ShowActive(window_);
    QWidget* frame = WidgetOf(window_);
    // Asking for winId makes Qt create the native window if it is not there yet, so the window
    // handle must be read after it. Both are then compared after each round to show that the
    // window was not made anew.
    const WId native = frame->winId();
    const QWindow* handle = frame->windowHandle();
    for (bool topmost : {false, true}) {
        SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE);
        ShowWindow(window_, SW_SHOWMINIMIZED);
        ASSERT_EQ(IsIconic(window_), 1);
        ShowWindow(window_, SW_RESTORE);
        ASSERT_EQ(IsIconic(window_), 0);
        EXPECT_EQ(frame->windowHandle(), handle) << topmost;
        EXPECT_EQ(frame->winId(), native) << topmost;
    }
    // The desktop's own minimise (its title-bar button) comes back the same way.
    frame->setWindowState(frame->windowState() | Qt::WindowMinimized);
    // This change of state comes from Qt's side and not from ShowWindow, so the test runs the
    // event loop until the window reports itself iconic.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsIconic(window_) == 1; }));
    ShowWindow(window_, SW_RESTORE);
    EXPECT_EQ(frame->windowHandle(), handle);
    EXPECT_EQ(frame->winId(), native);
}

TEST_F(PlacementTest, DesktopAndMetrics) {
    Rect desktop;
    ASSERT_EQ(GetWindowRect(GetDesktopWindow(), &desktop), 1);
    EXPECT_EQ(desktop.right - desktop.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    EXPECT_GT(GetSystemMetrics(SM_CYMENU), 10);
    EXPECT_GT(GetSystemMetrics(SM_CXSIZE), 0);
    // The keypad template's window: client 321 x 144 units in the system font, menu below
    // the caption.
    WindowHandle keypad = Keep(MakeKeypad());
    Rect client;
    GetClientRect(keypad, &client);
    Rect outer = RectOf(keypad);
    // The window's height is exactly client, menu and caption, with nothing added for borders. The
    // client's bottom edge serves as its height, which holds as long as its top is 0.
    EXPECT_EQ(outer.bottom - outer.top,
              client.bottom + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION));
    int children = 0;
    // Takes the first child and then follows its siblings, so children of children would not be
    // counted.
    for (WindowHandle child = GetWindow(keypad, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, 44);
}

} // namespace
} // namespace platform_test
