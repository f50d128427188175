#pragma once
// The program's pictures and icons as Qt has them. Internal to the layer.

#include <QIcon>

#include "platform/application.h"

namespace zolt {

// Where the pictures drawn at twice the size are found.
void usePictureFolders(const char* pictures, const char* sharpPictures);

// The icon of a resource path; later calls share it. A null icon for a null path.
QIcon resourceIcon(const char* path);

}  // namespace zolt
