#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "platform/qt/display_platform.h"
#include "platform/qt/pictures.h"

namespace zolt {

namespace {

// Only the program's own font files are registered: no directory is added, so fontconfig scans nothing more.
bool installFonts(const Resources& resources) {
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
    return all;
}

}  // namespace

bool installResources(const Resources& resources) {
    static const bool installed = installFonts(resources);
    usePictureFolders(resources.pictures, resources.sharpPictures);
    QGuiApplication::setWindowIcon(resourceIcon(resources.icon));
    return installed;
}

class NativeApplication {
public:
    NativeApplication(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
};

Application::Application(int& argc, char** argv, const char* id, const Resources& resources) {
    choosePlatform();    // through XWayland where there is one, so that the windows open where laid out
    chooseSessionBus();  // none started for the display when the desktop has none
    useOwnLook();        // no desktop theme plugin the program would not use
    native_ = std::make_unique<NativeApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id));
    // The first window's text already needs the default font; with the program's own fonts, no search
    // through the system's fonts for missing glyphs is needed either.
    installResources(resources);
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

}  // namespace zolt
