/*
 * Adds to the shared calculator form what only the standard window has: the picture that switches
 * to the simple window on release, the exit picture, and the link colours.
 */
#include "frmmain.h"

#include "assets/colors.h"
#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/jjjm.h"
#include "ui/pressed_look.h"
#include "ui/program.h"

namespace zolt {

using namespace controls::frmmain;

Frmmain::Frmmain(Program& program)
    : CalculatorForm(frmmainLayout, frmmainKeys, WindowKind::Standard, program) {
    pictureBox(Picjj).onMouseUp += [this](const MouseArgs&) { Picjj_MouseUp(); };
    pictureBox(Picend).onClick += [this] { Picend_Click(); };

    // The links turn orange while pressed and light grey again on release.
    for (const LabelName link : {Labelabout, Labelhelp, Labelpage})
        colourWhilePressed(label(link), kOrange, kLightGrey);
}

void Frmmain::Picjj_MouseUp() {
    // switchWindow ends any drag and unloads this window before the simple one is shown.
    switchWindow();
}

void Frmmain::Picend_Click() {
    endProgram();
}

// Program creates the simple window the first time this is called and returns that same window on
// every later call.
CalculatorForm& Frmmain::otherWindow() {
    return program_.simple();
}

}  // namespace zolt
