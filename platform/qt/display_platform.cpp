/*
 * Adjusts the process environment before the Qt application is built, as Application's constructor
 * does. It picks the xcb platform when both a Wayland and an X11 display are set and no platform
 * is named. It turns the session bus off when no address is set and the runtime directory holds no
 * bus socket. preferredPlatform and sessionBusAddress decide from their arguments alone, while the
 * choose functions read the real environment. setForThisProgram records each variable's value
 * before its first change, and receivedEnvironment returns those records.
 */
#include "platform/qt/display_platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace zolt {

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

std::vector<ReceivedVariable>& received() {
    static std::vector<ReceivedVariable> variables;
    return variables;
}

bool isSocket(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

std::string preferredPlatform(const DisplayEnvironment& environment) {
    // A platform the user names wins. An empty result leaves the environment untouched, and isSet
    // treats an empty string as unset. Example: WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 with no
    // QT_QPA_PLATFORM give "xcb".
    if (isSet(environment.qpaPlatform)) return {};
    if (isSet(environment.waylandDisplay) && isSet(environment.x11Display)) return "xcb";
    return {};
}

void choosePlatform() {
    const std::string platform = preferredPlatform(
        {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")});
    if (!platform.empty()) setForThisProgram("QT_QPA_PLATFORM", platform);
}

void useOwnLook() {
    // Unaware of the desktop's settings, Qt asks for no theme by the desktop's name; a theme the user
    // names is still loaded.
    QGuiApplication::setDesktopSettingsAware(false);
}

std::string sessionBusAddress(const char* address, bool runtimeDirectoryHasBus) {
    // Empty means leave the variable alone. Otherwise "disabled:" becomes the address.
    if (isSet(address) || runtimeDirectoryHasBus) return {};
    return "disabled:";
}

void chooseSessionBus() {
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    // Only a socket at $XDG_RUNTIME_DIR/bus counts. A missing path or a plain file does not.
    const bool runtimeBus = isSet(runtimeDirectory) && isSocket(std::string(runtimeDirectory) + "/bus");
    const std::string address = sessionBusAddress(std::getenv("DBUS_SESSION_BUS_ADDRESS"), runtimeBus);
    if (!address.empty()) setForThisProgram("DBUS_SESSION_BUS_ADDRESS", address);
}

void setForThisProgram(const std::string& name, const std::string& value) {
    auto& variables = received();
    const bool recorded =
        std::any_of(variables.begin(), variables.end(),
                    [&](const ReceivedVariable& variable) { return variable.name == name; });
    // Only the first change of a name is recorded, so the record keeps the value the program
    // started with. It is nullopt when the variable was unset.
    if (!recorded) {
        const char* old = std::getenv(name.c_str());
        variables.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    }
    // Changes this process's own environment, which later getenv calls also see.
    qputenv(name.c_str(), QByteArray(value.c_str()));
}

const std::vector<ReceivedVariable>& receivedEnvironment() {
    return received();
}

}  // namespace zolt
