#pragma once
// The Qt objects behind windows, controls and pictures, for tests of the layer and of the windows.

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include "platform/qt/qt_backend.h"
#include "platform/window_state.h"

namespace zolt {

// Null while the window is not loaded.
inline QWidget* nativeWidget(const Form& form) {
    const auto* window = nativeOf<QtWindow>(form);
    return window != nullptr ? window->widget() : nullptr;
}
inline QWidget* nativeWidget(const Control& control) {
    const auto* native = nativeOf<QtControl>(control);
    return native != nullptr ? native->widget() : nullptr;
}
// The pixmap a picture shows on the application's screens.
inline const QPixmap& nativePixmap(const Picture& picture) {
    return pixmapFor(picture, qApp != nullptr ? qApp->devicePixelRatio() : 1.0);
}

}  // namespace zolt
