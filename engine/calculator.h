#pragma once
// One calculator window's calculation state, its display text, and the keys that act on both. The
// calculator is the display's only writer: its window shows the text through a view.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ports.h"

namespace zolt {

enum class Operator { None, Add, Subtract, Multiply, Divide };

// The calculator's keys, by what they do. The keys on a window and the typed characters stand for these,
// so that a click and a typed key are one call.
enum class CalculatorKey : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DecimalPoint,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    SignChange,
    Clear,
    SquareRoot,
    Square,
};

struct CalcState {
    std::optional<double> accumulator;  // no value until the first operator key
    Operator pending = Operator::None;
    float result = 0.0f;  // the last result of the equals key, single precision
    bool decimalPoint = false;

    bool operator==(const CalcState&) const = default;
};

class Calculator {
public:
    // The display holds at most `displayWidth` characters; the view, when given, shows every change.
    Calculator(std::size_t displayWidth, MessageSink& messages, DisplayView* view = nullptr);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The window's load step: its display starts empty; the pending operator and the decimal point are
    // forgotten; the numbers stay.
    void formLoad();

    void press(CalculatorKey key);

    void operatorKey(Operator key);
    void equalsKey();
    void digitKey(char digit);  // '0' ... '9'
    void decimalPointKey();
    void signChange();
    void clearKey();
    void squareRoot();
    void square();

    const std::string& display() const { return display_; }
    const CalcState& state() const { return state_; }

private:
    double displayValue() const;
    void show(std::string_view text);

    std::size_t displayWidth_;
    MessageSink& messages_;
    DisplayView* view_;
    std::string display_;
    CalcState state_;
};

}  // namespace zolt
