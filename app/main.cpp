// Zolt计算器: shows the splash window at once; everything else waits for the event loop.

#include <QApplication>

#include "ui/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zolt::Program program;
    program.start();
    return app.exec();
}
