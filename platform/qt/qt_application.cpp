// The Qt application, set up for the program: its environment settled first, its own fonts registered.

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "platform/application.h"
#include "platform/qt/display_platform.h"
#include "platform/qt/qt_backend.h"

namespace zolt {

namespace {

class QtApplication final : public NativeApplication {
public:
    QtApplication(int& argc, char** argv, const char* id) : application_(argc, argv) {
        QGuiApplication::setDesktopFileName(QString::fromUtf8(id));
    }
    int run() override { return QApplication::exec(); }

private:
    QApplication application_;
};

}  // namespace

std::unique_ptr<NativeApplication> createNativeApplication(int& argc, char** argv, const char* id) {
    choosePlatform();    // through XWayland where there is one, so that the windows open where laid out
    chooseSessionBus();  // none started for the display when the desktop has none
    useOwnLook();        // no desktop theme plugin the program would not use
    return std::make_unique<QtApplication>(argc, argv, id);
}

// Only the program's own font files are registered: no directory is added, so fontconfig scans nothing
// more. The first window's text already needs the default font; with the program's own fonts, no search
// through the system's fonts for missing glyphs is needed either.
bool useResources(const Resources& resources) {
    bool all = true;
    for (const BundledFont& font : resources.fonts) {
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(font.resource)) < 0) {
            all = false;
            continue;
        }
        QFont::insertSubstitution(QString::fromUtf8(font.standsFor), QString::fromUtf8(font.family));
    }
    QFont font(QString::fromUtf8(resources.defaultFamily));
    font.setPointSizeF(resources.defaultPoints);
    QApplication::setFont(font);
    QGuiApplication::setWindowIcon(resourceIcon(resources.icon));
    return all;
}

}  // namespace zolt
