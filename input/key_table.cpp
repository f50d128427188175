#include "key_table.h"

#include <algorithm>

namespace zolt {

std::optional<KeyCommand> commandFor(char16_t code) {
    const auto row = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                  [code](const KeyBinding& b) { return b.code == code; });
    if (row == kKeyTable.end()) return std::nullopt;
    return row->command;
}

// Backspace has the clear key's effect on both windows: an empty display already means no decimal point.
KeyOutcome pressKey(Calculator& calculator, char16_t code) {
    const auto command = commandFor(code);
    if (!command) return KeyOutcome::Ignored;
    switch (*command) {
        case KeyCommand::Digit: calculator.digitKey(static_cast<char>(code)); break;
        case KeyCommand::DecimalPoint: calculator.decimalPointKey(); break;
        case KeyCommand::Add: calculator.operatorKey(Operator::Add); break;
        case KeyCommand::Subtract: calculator.operatorKey(Operator::Subtract); break;
        case KeyCommand::Multiply: calculator.operatorKey(Operator::Multiply); break;
        case KeyCommand::Divide: calculator.operatorKey(Operator::Divide); break;
        case KeyCommand::Equals: calculator.equalsKey(); break;
        case KeyCommand::SignChange: calculator.signChange(); break;
        case KeyCommand::Clear: calculator.clearKey(); break;
        case KeyCommand::SquareRoot: calculator.squareRoot(); break;
        case KeyCommand::Square: calculator.square(); break;
        case KeyCommand::SwitchWindow: return KeyOutcome::SwitchWindow;
    }
    return KeyOutcome::Done;
}

}  // namespace zolt
