#pragma once
// The Qt objects behind windows, controls, timers and pictures, for tests of the layer and of the windows.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/widgets.h"

namespace zolt {

// Null while the window is not loaded.
inline QWidget* nativeWidget(const Form& form) {
    return NativeAccess::widget(form);
}
inline QWidget* nativeWidget(const Control& control) {
    return NativeAccess::widget(control);
}
inline QTimer* nativeTimer(const Timer& timer) {
    return NativeAccess::timer(timer);
}
inline const QPixmap& nativePixmap(const Picture& picture) {
    return PictureData::pixmapOf(picture);
}

}  // namespace zolt
