#pragma once
// The typed characters that drive a calculator window; the same on both windows.

#include <array>
#include <optional>

#include "engine/calculator.h"

namespace zolt {

// The control characters among the typed codes.
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kEnter = 13;
inline constexpr char16_t kSpace = 32;

struct KeyBinding {
    char16_t code;
    CalculatorKey key;
};

// Every other code does nothing to the calculator: "=" does not compute, Backspace clears everything, upper
// case is ignored.
// clang-format off
inline constexpr std::array<KeyBinding, 20> kKeyTable{{
    {u'0', CalculatorKey::Digit0}, {u'1', CalculatorKey::Digit1}, {u'2', CalculatorKey::Digit2},
    {u'3', CalculatorKey::Digit3}, {u'4', CalculatorKey::Digit4}, {u'5', CalculatorKey::Digit5},
    {u'6', CalculatorKey::Digit6}, {u'7', CalculatorKey::Digit7}, {u'8', CalculatorKey::Digit8},
    {u'9', CalculatorKey::Digit9},
    {u'.',       CalculatorKey::DecimalPoint},
    {u'+',       CalculatorKey::Add},
    {u'-',       CalculatorKey::Subtract},
    {u'*',       CalculatorKey::Multiply},
    {u'/',       CalculatorKey::Divide},
    {kEnter,     CalculatorKey::Equals},
    {kSpace,     CalculatorKey::SignChange},
    {kBackspace, CalculatorKey::Clear},
    {u'k',       CalculatorKey::SquareRoot},
    {u'p',       CalculatorKey::Square},
}};
// clang-format on

// The key that switches between the standard and the simple window; the switch belongs to the window.
inline constexpr char16_t kSwitchWindow = u'm';

// The calculator key a typed code stands for; none for codes outside the table.
std::optional<CalculatorKey> keyFor(char16_t code);
// Whether a typed code does anything: a calculator key, or the switch.
inline bool isBound(char16_t code) {
    return code == kSwitchWindow || keyFor(code).has_value();
}

enum class KeyOutcome { Ignored, Done, SwitchWindow };

// Performs the typed key on the window's calculator. The switch itself belongs to the window, which is
// told so by the outcome.
KeyOutcome pressKey(Calculator& calculator, char16_t code);

}  // namespace zolt
