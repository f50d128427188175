/*
 * Keeps one calculator's registers and display text, and turns each key into changes of both.
 * press sends a key to its handler; digit and point keys grow the display text through show, which
 * cuts it to the display width, applies the display rule and tells the view. Operator keys fold
 * the shown value into the accumulator under the pending operator and clear the display for the
 * next number. The equals key applies the pending operator, rounds to a float and writes that back
 * as text. Errors go to the message sink and leave the accumulator and result unchanged.
 */
#include "calculator.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "number_text.h"

namespace zolt {
namespace {

// With no pending operator the shown value passes through unchanged.
double apply(Operator op, double a, double v) {
    switch (op) {
        case Operator::Add: return a + v;
        case Operator::Subtract: return a - v;
        case Operator::Multiply: return a * v;
        case Operator::Divide: return a / v;
        case Operator::None: break;
    }
    return v;
}

// Rounds to the nearest float; empty when that rounding overflows to infinity.
std::optional<float> toSingle(double value) {
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;  // halfway between FLT_MAX and 2^128
    if (!std::isfinite(value) || std::fabs(value) >= kRoundsToInfinity) return std::nullopt;
    // Values between FLT_MAX and the halfway point round down to FLT_MAX; clamping here keeps the
    // float cast in range.
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace

std::string_view messageText(Message message) {
    switch (message) {
        case Message::ZeroDivisorInChain: return "ZOLT提示您：除数不能为0,所以不能进行连续运算！";
        case Message::ZeroDivisor: return "ZOLT提示您：除数不能为0！";
        case Message::NoOperator: return "ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！";
        case Message::NegativeRoot: return "ZOLT计算器提示您：负数不能进行开方运算！";
        case Message::OutOfRange: return "ZOLT计算器提示您：计算结果超出范围！";
    }
    // Reached only for a value outside the listed messages, which then has empty text.
    return {};
}

Calculator::Calculator(std::size_t displayWidth, MessageSink& messages, DisplayView* view)
    : displayWidth_(displayWidth), messages_(messages), view_(view) {}

// An empty display reads as 0.
double Calculator::displayValue() const {
    return readNumber(display_);
}

// Every write is cut to the display's width; then the display rule: an empty text ends the number being
// entered (no decimal point yet), and a zero before a single digit gives way to that digit ("07" -> "7").
void Calculator::show(std::string_view text) {
    std::string next(text.substr(0, displayWidth_));
    // An unchanged text is not sent to the view again.
    if (next == display_) return;
    if (next.empty()) state_.decimalPoint = false;
    if (next.size() == 2 && next[0] == '0' && next[1] >= '0' && next[1] <= '9') next.erase(0, 1);
    if (next == display_) return;  // "0" and another "0"
    display_ = std::move(next);
    if (view_ != nullptr) view_->showText(display_);
}

void Calculator::formLoad() {
    display_.clear();
    if (view_ != nullptr) view_->showText(display_);
    state_.pending = Operator::None;
    state_.decimalPoint = false;
}

void Calculator::press(CalculatorKey key) {
    switch (key) {
        case CalculatorKey::DecimalPoint: return decimalPointKey();
        case CalculatorKey::Add: return operatorKey(Operator::Add);
        case CalculatorKey::Subtract: return operatorKey(Operator::Subtract);
        case CalculatorKey::Multiply: return operatorKey(Operator::Multiply);
        case CalculatorKey::Divide: return operatorKey(Operator::Divide);
        case CalculatorKey::Equals: return equalsKey();
        case CalculatorKey::SignChange: return signChange();
        case CalculatorKey::Clear: return clearKey();
        case CalculatorKey::SquareRoot: return squareRoot();
        case CalculatorKey::Square: return square();
        default: break;
    }
    // The digit keys come first, in order.
    digitKey(static_cast<char>('0' + static_cast<int>(key)));
}

void Calculator::operatorKey(Operator key) {
    const double v = displayValue();
    // A chain such as 2 + 3 *: the first key stores 2; at the second, 2 + 3 makes the accumulator
    // 5 and "*" becomes pending.
    if (state_.pending == Operator::None) {
        state_.accumulator = v;
    } else if (state_.pending == Operator::Divide && v == 0) {
        messages_.show(Message::ZeroDivisorInChain);
    } else {
        const double value = apply(state_.pending, state_.accumulator.value_or(0.0), v);
        if (std::isfinite(value))
            state_.accumulator = value;
        else
            messages_.show(Message::OutOfRange);
    }
    // Clearing the display starts the next operand and resets the decimal point.
    show("");
    state_.pending = key;
}

void Calculator::equalsKey() {
    if (state_.pending == Operator::None) {
        messages_.show(Message::NoOperator);
        return;
    }
    const double v = displayValue();
    if (state_.pending == Operator::Divide && v == 0) {
        messages_.show(Message::ZeroDivisor);
    } else if (const auto value = toSingle(apply(state_.pending, state_.accumulator.value_or(0.0), v))) {
        state_.result = *value;
    } else {
        messages_.show(Message::OutOfRange);
    }
    // This runs after a message too, so a failed equals shows the previous result again.
    show(sevenDigitText(state_.result, displayWidth_));
    // The accumulator stays, so a later operator key chains on it; a second equals reports
    // NoOperator.
    state_.pending = Operator::None;
}

void Calculator::digitKey(char digit) {
    const std::string text = display_;
    // A digit after an exponent would multiply the shown value by a power of ten; it is refused like
    // a digit on a full display.
    if (text.find_first_of("Ee") != std::string::npos) return;
    // show drops a digit that does not fit the display width.
    show(text + digit);
}

void Calculator::decimalPointKey() {
    if (state_.decimalPoint) return;
    const std::string text = display_;
    // On an empty display the point is shown as "0.".
    show(text.empty() ? "0." : text + ".");
    state_.decimalPoint = true;
}

void Calculator::signChange() {
    const std::string text = display_;
    // An empty or zero display is left as it is, so no "-0" appears.
    if (text.empty() || text == "0") return;
    show(fifteenDigitText(-displayValue(), displayWidth_));
}

void Calculator::clearKey() {
    state_.result = 0.0f;
    state_.decimalPoint = false;
    state_.pending = Operator::None;
    show("");
}

void Calculator::squareRoot() {
    const double v = displayValue();
    if (v < 0) {
        messages_.show(Message::NegativeRoot);
        return;
    }
    // An empty display reads as 0 and passes the check above; it stays empty instead of showing "
    // 0".
    if (display_.empty()) return;
    show(fifteenDigitText(std::sqrt(v), displayWidth_));
}

void Calculator::square() {
    const double v = displayValue();
    // For example, 1E+200 squared overflows to infinity, which is reported and leaves the display
    // as it was.
    const double value = v * v;
    if (!std::isfinite(value)) {
        messages_.show(Message::OutOfRange);
        return;
    }
    show(fifteenDigitPlainText(value, displayWidth_));
}

}  // namespace zolt
