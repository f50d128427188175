/*
 * Picks Qt's platform plugin from the environment, asking for xcb only when both a Wayland and an
 * X11 display are set and the user has made no choice.
 */
#include "platform/display_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>

namespace zolt {

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string preferredPlatform(const DisplayEnvironment& environment) {
    // An empty variable counts as unset, so an empty QT_QPA_PLATFORM does not block the choice.
    if (isSet(environment.qpaPlatform)) return {};
    if (isSet(environment.waylandDisplay) && isSet(environment.x11Display)) return "xcb";
    return {};
}

void choosePlatform() {
    const std::string platform = preferredPlatform(
        {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")});
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray(platform.c_str()));
}

}  // namespace zolt
