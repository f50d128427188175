#pragma once
// A calculator window without a toolkit: the kind of window, its display's width, its calculator and its
// keyboard. The windows on screen are built on it: they show its display and hand it every key.

#include <cstddef>

#include "engine/calculator.h"
#include "key_table.h"

namespace zolt {

enum class WindowKind { Standard, Simple };

// The standard window's display holds 14 characters, the simple window's 16.
constexpr std::size_t displayLimit(WindowKind kind) {
    return kind == WindowKind::Standard ? 14 : 16;
}

class CalculatorWindow {
public:
    // The view, when given, shows every change of the display.
    CalculatorWindow(WindowKind kind, MessageSink& messages, DisplayView* view = nullptr)
        : kind_(kind), calculator_(displayLimit(kind), messages, view) {}
    CalculatorWindow(const CalculatorWindow&) = delete;
    CalculatorWindow& operator=(const CalculatorWindow&) = delete;

    // Each load of the window starts with an empty display and runs the load step; the numbers stay.
    void load() { calculator_.formLoad(); }
    KeyOutcome keyPress(char16_t code) { return pressKey(calculator_, code); }

    Calculator& calculator() { return calculator_; }
    const CalcState& state() const { return calculator_.state(); }
    const std::string& text() const { return calculator_.display(); }
    WindowKind kind() const { return kind_; }

private:
    WindowKind kind_;
    Calculator calculator_;
};

}  // namespace zolt
