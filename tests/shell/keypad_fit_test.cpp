// The keypad's captions as its template gives them fit their buttons, and every control
// stands inside the window, in both layouts as they lay the keypad out. CTest runs this
// suite at 96 and 120 dots per inch and at twice the scale.
#include "keypad_window_fixture.h"

#include "platform/window/program_resources.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace shell_test {
namespace {

// What does not fit in the keypad as laid out now, one line each.
std::string Misfits() {
    const DialogTemplate* source = FindDialogTemplate(501);
    WindowHandle keypad = shell::TheShell().window;
    const QRect client(QPoint(0, 0), ClientWidgetOf(keypad)->size());
    std::string misfits;
    for (int i = 0; i < source->control_count; ++i) {
        const ControlTemplate& control = source->controls[i];
        QWidget* widget = WidgetOf(GetDlgItem(keypad, control.id));
        if (!widget || widget->isHidden())
            continue;
        QString caption = QString::fromUtf8(control.text ? control.text : "");
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QFontMetrics metrics(widget->font());
        QRect place = widget->geometry();
        if (!client.contains(place))
            misfits += caption.toStdString() + ": outside the window\n";
        if (control.kind != ControlKind::DropDownList &&
            (metrics.horizontalAdvance(caption) + 4 > place.width() ||
             metrics.height() + 2 > place.height()))
            misfits += caption.toStdString() + ": caption wider or higher than its button\n";
    }
    return misfits;
}

TEST_F(KeypadWindowTest, TheTemplatesCaptionsFitTheirButtonsInBothLayouts) {
    Start();
    EXPECT_EQ(Misfits(), "") << "compact layout";
    Press(Qt::Key_K, Qt::ControlModifier); // the full layout
    Release(Qt::Key_Control);
    EXPECT_EQ(Misfits(), "") << "full layout";
}

} // namespace
} // namespace shell_test
