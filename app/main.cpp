// Zolt计算器: shows the splash window at once; everything else waits for the event loop.

#include <QApplication>

#include "platform/display_platform.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    zolt::choosePlatform();  // through XWayland where there is one, so that the windows open where laid out
    zolt::chooseSessionBus();  // none started for the display when the desktop has none
    zolt::useOwnLook();        // no desktop theme plugin the program would not use
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOLT_APP_ID));
    QGuiApplication::setWindowIcon(zolt::resourceIcon(":/icon/zolt.ico"));
    // The splash's version label already needs the default font; with the song face built in, no search
    // through the system's fonts for Chinese glyphs is needed either.
    zolt::installBundledFonts();
    zolt::Program program;
    program.start();
    return app.exec();
}
