#pragma once
// A calculator window without a toolkit: its display field, its calculation state and its keyboard.
// The windows on screen are built from the same pieces; tests and fuzzers drive this one.

#include "display_field.h"
#include "key_table.h"

namespace zolt {

class CalculatorWindow {
public:
    CalculatorWindow(WindowKind kind, MessageSink& messages);
    CalculatorWindow(const CalculatorWindow&) = delete;
    CalculatorWindow& operator=(const CalculatorWindow&) = delete;

    // Loading builds a fresh, empty display field and runs the load step; the numbers stay.
    void load();
    KeyOutcome keyPress(char16_t code) { return pressKey(calculator_, code); }

    Calculator& calculator() { return calculator_; }
    const CalcState& state() const { return calculator_.state(); }
    std::string text() const { return field_.text(); }
    WindowKind kind() const { return kind_; }

private:
    WindowKind kind_;
    DisplayField field_;
    Calculator calculator_;
};

}  // namespace zolt
