#include "platform/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

namespace zolt {

namespace {

// Every picture under :/pictures is drawn at twice its size under :/pictures@2x, for screens that show
// more than one device pixel to the logical pixel.
constexpr QLatin1StringView kPictures(":/pictures/");
constexpr QLatin1StringView kPictures2x(":/pictures@2x/");

QPixmap decode(const QString& path) {
    if (qApp != nullptr && qApp->devicePixelRatio() > 1.0 && path.startsWith(kPictures)) {
        const QString sharp = kPictures2x + path.mid(kPictures.size());
        if (QFile::exists(sharp)) {
            QPixmap picture(sharp);
            picture.setDevicePixelRatio(
                2.0);  // drawn at its logical size, one picture pixel per device pixel
            return picture;
        }
    }
    return QPixmap(path);
}

}  // namespace

QPixmap resourcePicture(const char* path) {
    if (path == nullptr) return {};
    // Never destroyed: pixmaps must not outlive the application object.
    static auto& decoded = *new QHash<QString, QPixmap>;
    const QString key = QString::fromUtf8(path);
    auto it = decoded.find(key);
    if (it == decoded.end()) it = decoded.insert(key, decode(key));
    return *it;
}

QIcon resourceIcon(const char* path) {
    if (path == nullptr) return {};
    static auto& loaded = *new QHash<QString, QIcon>;
    const QString key = QString::fromUtf8(path);
    auto it = loaded.find(key);
    if (it == loaded.end()) it = loaded.insert(key, QIcon(key));
    return *it;
}

}  // namespace zolt
