// The program's pictures and icons as Qt decodes them from its resources.

#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include "platform/picture_data.h"
#include "platform/qt/qt_backend.h"

namespace zolt {

std::unique_ptr<NativePicture> decodePicture(std::string_view path, int scale) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    if (!QFile::exists(name)) return nullptr;
    QPixmap pixmap(name);
    if (pixmap.isNull()) return nullptr;
    pixmap.setDevicePixelRatio(scale);  // drawn at its logical size, one picture pixel per device pixel
    return std::make_unique<QtPicture>(std::move(pixmap));
}

const QPixmap& pixmapFor(const Picture& picture, qreal devicePixelRatio) {
    static const QPixmap& none = *new QPixmap;  // never destroyed: pixmaps must not outlive the application
    if (picture.data() == nullptr) return none;
    return static_cast<const QtPicture&>(picture.data()->forScale(devicePixelRatio)).pixmap;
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
