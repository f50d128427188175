/*
 * Registers the two bundled fonts with Qt, substitutes each for the family it stands for, and
 * makes the song family, at the default size, the application font.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace zolt {

namespace {

// Only these two small files are registered: no directory is added, so fontconfig scans nothing more.
struct BundledFont {
    const char* resource;
    const char* family;
    const char* standsFor;
};
constexpr BundledFont kFonts[] = {
    {":/fonts/ZoltSong-Regular.otf", kSongFamily, "宋体"},
    {":/fonts/ZoltDidone-Bold.otf", kDidoneFamily, "Bodoni MT Black"},
};

bool install() {
    bool all = true;
    for (const BundledFont& font : kFonts) {
        // A font that fails to register gets no substitution, and the result turns false.
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(font.resource)) < 0) {
            all = false;
            continue;
        }
        QFont::insertSubstitution(QString::fromUtf8(font.standsFor), QString::fromUtf8(font.family));
    }
    QFont song(QString::fromUtf8(kSongFamily));
    song.setPointSizeF(kDefaultPoints);
    QApplication::setFont(song);
    return all;
}

}  // namespace

bool installBundledFonts() {
    // The function-local static runs install at most once; every later call returns the first
    // result.
    static const bool installed = install();
    return installed;
}

}  // namespace zolt
