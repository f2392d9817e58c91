// Every template made as a window: each control's text as the template gives it, and
// each icon, fits inside its control, and each control inside the window. CTest runs
// this suite at 96 and 120 dots per inch and at twice the scale.
#include "platform/window/program_resources.h"
#include "platform/window/qt_bridge.h"
#include "window_fixture.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace platform_test {
namespace {

LResult PlainProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    return DefWindowProc(window, message, wparam, lparam);
}

void RegisterInstallerClass() {
    static const bool registered = [] {
        WindowClass window_class;
        window_class.proc = PlainProc;
        window_class.name = "Install";
        RegisterClass(&window_class);
        return true;
    }();
    (void)registered;
}

QString Caption(const char* text) {
    QString caption = QString::fromUtf8(text);
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

// What is wrong with the control's fit, or empty.
std::string Misfit(const ControlTemplate& source, QWidget* widget, QSize client) {
    QRect place = widget->geometry();
    if (!QRect(QPoint(0, 0), client).contains(place))
        return "outside the window";
    QFontMetrics metrics(widget->font());
    QString text = QString::fromUtf8(source.text ? source.text : "");
    switch (source.kind) {
    case ControlKind::Label: {
        QRect needed = metrics.boundingRect(
            QRect(0, 0, place.width(), 10000),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        if (needed.width() > place.width() || needed.height() > place.height())
            return "text needs " + std::to_string(needed.width()) + "x" +
                   std::to_string(needed.height());
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        if (metrics.horizontalAdvance(Caption(source.text)) + 4 > place.width() ||
            metrics.height() + 2 > place.height())
            return "caption needs " +
                   std::to_string(metrics.horizontalAdvance(Caption(source.text)));
        break;
    case ControlKind::GroupBox:
        if (metrics.horizontalAdvance(Caption(source.text)) + 8 > place.width() ||
            metrics.height() > place.height())
            return "caption needs " +
                   std::to_string(metrics.horizontalAdvance(Caption(source.text)));
        break;
    case ControlKind::Icon:
    case ControlKind::OwnerDrawButton:
        if (source.icon || source.kind == ControlKind::OwnerDrawButton) {
            IconHandle icon = LoadIcon(source.icon ? source.icon : 502);
            QSize size = icon->pixmap.deviceIndependentSize().toSize();
            if (source.kind == ControlKind::Icon && place.size() != size)
                return "icon control not the icon's size";
            if (size.width() > place.width() || size.height() > place.height())
                return "icon does not fit";
        }
        break;
    case ControlKind::Edit:
    case ControlKind::DropDown:
    case ControlKind::DropDownList:
        if (metrics.height() > place.height())
            return "text line higher than the field";
        break;
    default:
        break;
    }
    return {};
}

class TemplateFitTest : public testing::TestWithParam<std::uint16_t> {};

TEST_P(TemplateFitTest, EveryTextAndIconFitsItsControlAndTheWindow) {
    RegisterInstallerClass();
    const DialogTemplate* source = FindDialogTemplate(GetParam());
    ASSERT_NE(source, nullptr);
    WindowHandle dialog = CreateDialogIndirect(source, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    QSize client = ClientWidgetOf(dialog)->size();
    int i = 0;
    for (WindowHandle child = GetWindow(dialog, GW_CHILD); child && i < source->control_count;
         child = GetWindow(child, GW_HWNDNEXT), ++i) {
        const ControlTemplate& control = source->controls[i];
        EXPECT_EQ(Misfit(control, WidgetOf(child), client), "")
            << "control " << i << " (" << (control.text ? control.text : "") << ")";
    }
    EXPECT_EQ(i, source->control_count);
    // A window of a private class leaves its template font to its program.
    FontHandle font = source->class_name
                          ? reinterpret_cast<FontHandle>(SendMessage(dialog, WM_GETFONT, 0, 0))
                          : nullptr;
    DestroyWindow(dialog);
    DeleteObject(font);
}

// The banner, Program a Key, the About box, the installer. (The keypad's controls are
// laid out by its own rules, not in dialog units: its suite checks them.)
INSTANTIATE_TEST_SUITE_P(Templates, TemplateFitTest,
                         testing::Values<std::uint16_t>(112, 5039, 512, 101));

} // namespace
} // namespace platform_test
