#pragma once
// The text colours that labels take at rest and while pressed.

#include <QColor>

namespace zolt {

inline const QColor kOrange(255, 128, 0);
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kWhite(255, 255, 255);
inline const QColor kDarkGrey(64, 64, 64);

}  // namespace zolt
