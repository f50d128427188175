// A test that opens a message box nobody answers: the guard must end it at once, naming the box.
#include <QApplication>

#include "platform/ports.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zolt::showMessage("除数不能为零", "Zolt计算器");
    return 0;  // only reached if the box was closed, which nothing here does
}
