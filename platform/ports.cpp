/*
 * Holds one process-wide set of ports, filled from nativePorts() on first use, and sends the
 * message box, program starts, target opening and ending through whichever set is current.
 * ScopedSystemPorts swaps in a replacement set and puts the saved one back when it is destroyed,
 * so nested scopes must end in reverse order. Both link openers call the port functions, so a
 * test's recorder sees every attempt they make.
 */
#include "platform/ports.h"

#include <cstdio>
#include <string>

#include "platform/backend.h"

namespace zolt {

namespace {

SystemPorts& current() {
    // A function-local static, so the first call of any port function builds the native set.
    static SystemPorts ports = nativePorts();
    return ports;
}

}  // namespace

SystemPorts nativePorts() {
    return SystemPorts{
        &nativeMessageBox(),
        &nativeProgramStart(),
        [] {
            // Flushes every open C output stream before endProcessNow, so buffered output is
            // written first.
            std::fflush(nullptr);
            endProcessNow();
        },
        [] { quitEventLoop(); },
    };
}

SystemPorts& systemPorts() {
    return current();
}

// saved_ copies the set in use before it is replaced. The destructor moves that copy back.
ScopedSystemPorts::ScopedSystemPorts(SystemPorts ports) : saved_(current()) {
    current() = std::move(ports);
}
ScopedSystemPorts::~ScopedSystemPorts() {
    current() = std::move(saved_);
}

void showMessage(std::string_view text, std::string_view title) {
    current().messageBox->showMessage(text, title);
}
bool startProgram(std::string_view commandLine, WindowStyle style) {
    return current().programStart->startProgram(commandLine, style);
}
bool openTarget(std::string_view target) {
    return current().programStart->openTarget(target);
}
void endProgram() {
    current().endNow();
}

std::optional<std::string> openLink(const LinkTarget& link) {
    return nativeOpenLink(link);
}

std::optional<std::string> openByCommandLine(const LinkTarget& link) {
    // Example: a file link whose command line fails is not opened another way. The result is its
    // current-directory path.
    if (startProgram(link.windowsCommandLine, link.windowsStyle)) return std::nullopt;
    if (!link.isFile) {
        if (openTarget(link.target)) return std::nullopt;
        return link.target;
    }
    return pathInCurrentDirectory(link.target);
}

std::optional<std::string> openWithDesktopHandler(const LinkTarget& link) {
    if (!link.isFile) {
        if (openTarget(link.target)) return std::nullopt;
        return link.target;
    }
    const std::string file = pathInCurrentDirectory(link.target);
    if (fileExists(file) && openTarget(file)) return std::nullopt;
    if (!link.besideProgram.empty()) {
        const std::string standIn = pathBesideProgram(link.besideProgram);
        if (fileExists(standIn) && openTarget(standIn)) return std::nullopt;
    }
    return file;
}

}  // namespace zolt
