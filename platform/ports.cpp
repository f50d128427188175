#include "platform/ports.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend.h"

namespace zolt {

namespace {

SystemPorts& current() {
    static SystemPorts ports = nativePorts();
    return ports;
}

std::filesystem::path pathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string textOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A file name as the program's current directory gives it.
std::filesystem::path inCurrentDirectory(std::string_view name) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(pathOf(name), error);
    return error ? pathOf(name) : full;
}

}  // namespace

SystemPorts nativePorts() {
    return SystemPorts{
        &nativeMessageBox(),
        &nativeProgramStart(),
        [] {
            std::fflush(nullptr);
            endProcessNow();
        },
        [] { quitEventLoop(); },
    };
}

SystemPorts& systemPorts() {
    return current();
}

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

#ifdef _WIN32
// The command line as laid out; a web address whose browser is not installed opens with the system's
// default handler instead. A file that cannot be opened is named by its full path in the current directory.
std::optional<std::string> openLink(const LinkTarget& link) {
    if (startProgram(link.windowsCommandLine, link.windowsStyle)) return std::nullopt;
    if (!link.isFile) {
        if (openTarget(link.target)) return std::nullopt;
        return link.target;
    }
    return textOf(inCurrentDirectory(link.target));
}
#else
bool isThere(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The desktop's handler opens the address, or the file from the current directory, or else the file the
// program carries for it beside itself.
std::optional<std::string> openLink(const LinkTarget& link) {
    if (!link.isFile) {
        if (openTarget(link.target)) return std::nullopt;
        return link.target;
    }
    const std::filesystem::path file = inCurrentDirectory(link.target);
    if (isThere(file) && openTarget(textOf(file))) return std::nullopt;
    if (!link.besideProgram.empty()) {
        const std::filesystem::path standIn =
            (pathOf(programFolder()) / pathOf(link.besideProgram)).lexically_normal();
        if (isThere(standIn) && openTarget(textOf(standIn))) return std::nullopt;
    }
    return textOf(file);
}
#endif

}  // namespace zolt
