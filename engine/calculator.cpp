#include "calculator.h"

#include <cfloat>
#include <cmath>

#include "number_text.h"

namespace zolt {
namespace {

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
    if (std::fabs(value) > FLT_MAX) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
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
    return {};
}

double Calculator::displayValue() const {
    return readNumber(display_.text());
}

void Calculator::formLoad() {
    state_.pending = Operator::None;
    state_.decimalPoint = false;
}

void Calculator::operatorKey(Operator key) {
    const double v = displayValue();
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
    show(signedText(state_.result, display_.maxLength()));
    state_.pending = Operator::None;
}

void Calculator::digitKey(char digit) {
    const std::string text = display_.text();
    // A digit after an exponent would multiply the shown value by a power of ten; it is refused like
    // a digit on a full display.
    if (text.find_first_of("Ee") != std::string::npos) return;
    show(text + digit);
}

void Calculator::decimalPointKey() {
    if (state_.decimalPoint) return;
    const std::string text = display_.text();
    show(text.empty() ? "0." : text + ".");
    state_.decimalPoint = true;
}

void Calculator::signChange() {
    const std::string text = display_.text();
    if (text.empty() || text == "0") return;
    show(signedText(-displayValue(), display_.maxLength()));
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
    if (display_.text().empty()) return;
    show(signedText(std::sqrt(v), display_.maxLength()));
}

void Calculator::square() {
    const double v = displayValue();
    const double value = v * v;
    if (!std::isfinite(value)) {
        messages_.show(Message::OutOfRange);
        return;
    }
    show(plainText(value, display_.maxLength()));
}

}  // namespace zolt
