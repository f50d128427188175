#pragma once
// The simple window: a low strip with the display, the operator keys as pictures and the functions as
// text labels; dragged by its background or its display, and folded to its first row by "隐藏".

#include "ui/calculator_form.h"

namespace zolt {

class jjjm final : public CalculatorForm {
public:
    explicit jjjm(Program& program);

private:
    void biaozhun_MouseUp();
    void Labelend_MouseUp();
    void labelyc_Click();
    void labelmore_Click();
    CalculatorForm& otherWindow() override;
};

}  // namespace zolt
