#pragma once
// Records every effect that reaches outside the windows instead of showing or starting anything, for its
// lifetime: "Zolt计算器: text" for a message box (title: text), "start LINE (style N)", "open TARGET",
// "end now", and "program ends" when the last window was unloaded. The same on every toolkit.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ports.h"

namespace zolt::testing {

class OutsideRecorder final : public MessageBoxPort, public ProgramStartPort {
public:
    std::vector<std::string> log;
    bool starts = true;            // whether a started program starts
    MessageBoxPort* boxes = this;  // the recorder, or a real message box (the system's own)

    void showMessage(std::string_view text, std::string_view title) override {
        if (boxes != this) return boxes->showMessage(text, title);
        log.push_back(std::string(title) + ": " + std::string(text));
    }
    bool startProgram(std::string_view commandLine, WindowStyle style) override {
        log.push_back("start " + std::string(commandLine) + " (style " + std::to_string(int(style)) + ")");
        return starts;
    }
    bool openTarget(std::string_view target) override {
        log.push_back("open " + std::string(target));
        return true;
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

private:
    ScopedSystemPorts ports_{SystemPorts{this, this, [this] { log.push_back("end now"); },
                                         [this] { log.push_back("program ends"); }}};
};

}  // namespace zolt::testing
