/*
 * Cuts the field's text to its maximum length and, on a real change, calls onChange; the display
 * rule clears the decimal point on empty text and drops a zero before one digit.
 */
#include "display_field.h"

namespace zolt {

void applyDisplayRule(DisplayPort& field, CalcState& state) {
    const std::string text = field.text();
    if (text.empty()) state.decimalPoint = false;
    if (text.size() == 2 && text[0] == '0' && text[1] >= '0' && text[1] <= '9') field.setText(text.substr(1));
}

void DisplayField::setText(std::string_view text) {
    const std::string_view cut = text.substr(0, maxLength_);
    if (cut == text_) return;
    text_ = cut;
    if (onChange) onChange();
}

}  // namespace zolt
