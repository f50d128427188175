/*
 * Turns typed character codes into calculator keys by a linear search of the key table, and
 * presses them on a calculator, leaving the window switch to the caller.
 */
#include "key_table.h"

#include <algorithm>

namespace zolt {

std::optional<CalculatorKey> keyFor(char16_t code) {
    // The first matching row wins, and any code absent from the table yields no key.
    const auto row = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                  [code](const KeyBinding& b) { return b.code == code; });
    if (row == kKeyTable.end()) return std::nullopt;
    return row->key;
}

KeyOutcome pressKey(Calculator& calculator, char16_t code) {
    if (code == kSwitchWindow) return KeyOutcome::SwitchWindow;
    const auto key = keyFor(code);
    if (!key) return KeyOutcome::Ignored;
    calculator.press(*key);
    return KeyOutcome::Done;
}

}  // namespace zolt
