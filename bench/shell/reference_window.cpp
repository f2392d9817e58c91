// The reference for the start-up and memory measures: a minimal Qt 6 Widgets program of
// ours that shows 40 push buttons and a drop-down list in one window.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    auto* grid = new QGridLayout(&window);
    auto* list = new QComboBox;
    list->addItem(QStringLiteral("0."));
    grid->addWidget(list, 0, 0, 1, 8);
    for (int i = 0; i < 40; ++i) {
        grid->addWidget(new QPushButton(QString::number(i)), 1 + i / 8, i % 8);
    }
    window.show();
    return application.exec();
}
