#pragma once
// The program's pictures, built in as resources and decoded on first use only; on a screen of more than one
// device pixel to the logical pixel, the same pictures drawn at twice the size.

#include <QIcon>
#include <QPixmap>

namespace zolt {

// The decoded picture of a resource path; later calls share the same picture. Null for a null path.
QPixmap resourcePicture(const char* path);
QIcon resourceIcon(const char* path);

}  // namespace zolt
