#include "platform/pictures.h"

#include <QHash>

namespace zolt {

QPixmap resourcePicture(const char* path) {
    if (path == nullptr) return {};
    // Never destroyed: pixmaps must not outlive the application object.
    static auto& decoded = *new QHash<QString, QPixmap>;
    const QString key = QString::fromUtf8(path);
    auto it = decoded.find(key);
    if (it == decoded.end()) it = decoded.insert(key, QPixmap(key));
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
