#pragma once
// The splash window: shown at start, it hands over to the standard window when its timer fires.

#include "platform/form.h"

namespace zolt {

class Program;

class Frmhead final : public Form {
public:
    explicit Frmhead(Program& program);

private:
    void Timer1_Timer();

    Program& program_;
};

}  // namespace zolt
