#pragma once
// The standard window: twenty picture keys, the display, the switch to the simple window, the links and
// the exit key, on a borderless window dragged by its background.

#include "ui/calculator_form.h"

namespace zolt {

class Frmmain final : public CalculatorForm {
public:
    explicit Frmmain(Program& program);

private:
    void Picjj_MouseUp();
    void Picend_Click();
    CalculatorForm& otherWindow() override;
};

}  // namespace zolt
