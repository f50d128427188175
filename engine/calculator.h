#pragma once
// One calculator window's calculation state and the keys that act on it and on its display text.

#include <optional>

#include "ports.h"

namespace zolt {

enum class Operator { None, Add, Subtract, Multiply, Divide };

struct CalcState {
    std::optional<double> accumulator;  // no value until the first operator key
    Operator pending = Operator::None;
    float result = 0.0f;  // the last result of the equals key, single precision
    bool decimalPoint = false;
};

class Calculator {
public:
    Calculator(DisplayPort& display, MessageSink& messages) : display_(display), messages_(messages) {}

    // The window's load step: forgets the pending operator and the decimal point, keeps the numbers.
    void formLoad();

    void operatorKey(Operator key);
    void equalsKey();
    void digitKey(char digit);  // '0' ... '9'
    void decimalPointKey();
    void signChange();
    void clearKey();
    void squareRoot();
    void square();

    CalcState& state() { return state_; }
    const CalcState& state() const { return state_; }

private:
    double displayValue() const;
    void show(std::string_view text) { display_.setText(text); }

    DisplayPort& display_;
    MessageSink& messages_;
    CalcState state_;
};

}  // namespace zolt
