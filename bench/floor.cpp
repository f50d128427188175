// The floor the calculator is measured against: the least a Qt Widgets program shows, one window with a
// label and a read-only line edit.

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
    auto* edit = new QLineEdit(QStringLiteral("0"));
    edit->setReadOnly(true);
    layout->addWidget(edit);
    window.show();
    return app.exec();
}
