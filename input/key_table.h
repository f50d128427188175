#pragma once
// The typed characters that drive a calculator window; the same on both windows.

#include <array>
#include <optional>

#include "engine/calculator.h"

namespace zolt {

enum class KeyCommand {
    Digit,  // the digit is the character itself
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
    SwitchWindow,
};

// The control characters among the typed codes.
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kEnter = 13;
inline constexpr char16_t kSpace = 32;

struct KeyBinding {
    char16_t code;
    KeyCommand command;
};

// Every other code does nothing: "=" does not compute, Backspace clears everything, upper case is ignored.
// clang-format off
inline constexpr std::array<KeyBinding, 21> kKeyTable{{
    {u'0', KeyCommand::Digit}, {u'1', KeyCommand::Digit}, {u'2', KeyCommand::Digit}, {u'3', KeyCommand::Digit},
    {u'4', KeyCommand::Digit}, {u'5', KeyCommand::Digit}, {u'6', KeyCommand::Digit}, {u'7', KeyCommand::Digit},
    {u'8', KeyCommand::Digit}, {u'9', KeyCommand::Digit},
    {u'.', KeyCommand::DecimalPoint},
    {u'+', KeyCommand::Add},
    {u'-', KeyCommand::Subtract},
    {u'*', KeyCommand::Multiply},
    {u'/', KeyCommand::Divide},
    {kEnter,     KeyCommand::Equals},
    {kSpace,     KeyCommand::SignChange},
    {kBackspace, KeyCommand::Clear},
    {u'k', KeyCommand::SquareRoot},
    {u'p', KeyCommand::Square},
    {u'm', KeyCommand::SwitchWindow},
}};
// clang-format on

std::optional<KeyCommand> commandFor(char16_t code);

enum class KeyOutcome { Ignored, Done, SwitchWindow };

// Performs the typed key on the window's calculator. The switch itself belongs to the window, which is
// told so by the outcome.
KeyOutcome pressKey(Calculator& calculator, char16_t code);

}  // namespace zolt
