#include "platform/ports.h"

#include "platform/native.h"

namespace zolt {

namespace {

SystemPorts& current() {
    static SystemPorts ports = nativePorts();
    return ports;
}

}  // namespace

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

}  // namespace zolt
