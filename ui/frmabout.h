#pragma once
// The about window: the program's name, version and credits; it closes itself after its timer's interval.

#include "platform/form.h"

namespace zolt {

class Frmabout final : public Form {
public:
    Frmabout();

private:
    void aboutgb_Click();
    void aboutpage_Click();
    void Timer1_Timer();
};

}  // namespace zolt
