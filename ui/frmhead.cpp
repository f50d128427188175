#include "frmhead.h"

#include "assets/layouts.h"
#include "ui/frmmain.h"
#include "ui/program.h"

namespace zolt {

using namespace controls::frmhead;

Frmhead::Frmhead(Program& program) : Form(frmheadLayout), program_(program) {
    timer(Timer1).onTimer += [this] { Timer1_Timer(); };
}

// The standard window is shown before the splash goes, so the program always has a window.
void Frmhead::Timer1_Timer() {
    program_.main().show();
    unload();
}

}  // namespace zolt
