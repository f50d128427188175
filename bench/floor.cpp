// The floor the calculator is measured against: the least a Qt Widgets program shows, one window with a
// label and a line edit that takes typed keys (its cursor does not blink, so that every frame it draws
// after a key is the key's).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Floor")));
    QApplication::setCursorFlashTime(0);
    auto* edit = new QLineEdit(QStringLiteral("0"));
    layout->addWidget(edit);
    edit->setFocus();
    window.show();
    return app.exec();
}
