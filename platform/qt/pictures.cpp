#include "platform/qt/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include "platform/picture.h"
#include "platform/qt/widgets.h"

namespace zolt {

namespace {

// Every picture under the first folder may be drawn at twice its size under the second, for screens that
// show more than one device pixel to the logical pixel.
QString picturesFolder;
QString sharpPicturesFolder;

QPixmap decode(const QString& path) {
    if (qApp != nullptr && qApp->devicePixelRatio() > 1.0 && !picturesFolder.isEmpty() &&
        path.startsWith(picturesFolder)) {
        const QString sharp = sharpPicturesFolder + path.mid(picturesFolder.size());
        if (QFile::exists(sharp)) {
            QPixmap picture(sharp);
            picture.setDevicePixelRatio(2.0);  // drawn at its logical size, one picture pixel per device pixel
            return picture;
        }
    }
    return QPixmap(path);
}

}  // namespace

void usePictureFolders(const char* pictures, const char* sharpPictures) {
    picturesFolder = QString::fromUtf8(pictures);
    sharpPicturesFolder = QString::fromUtf8(sharpPictures);
}

Picture Picture::fromResource(const char* path) {
    if (path == nullptr) return {};
    // Never destroyed: pixmaps must not outlive the application object.
    static auto& decoded = *new QHash<QString, std::shared_ptr<const PictureData>>;
    const QString key = QString::fromUtf8(path);
    auto it = decoded.find(key);
    if (it == decoded.end()) it = decoded.insert(key, std::make_shared<const PictureData>(decode(key)));
    return PictureData::share(*it);
}

const QPixmap& PictureData::pixmapOf(const Picture& picture) {
    static const QPixmap& none = *new QPixmap;
    return picture.data_ != nullptr ? picture.data_->pixmap_ : none;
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
