#include "frmmain.h"

#include "assets/colors.h"
#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/jjjm.h"
#include "ui/pressed_look.h"
#include "ui/program.h"

namespace zolt {

using namespace controls::frmmain;

Frmmain::Frmmain(Program& program) : CalculatorForm(frmmainLayout, WindowKind::Standard, program) {
    for (char digit = '0'; digit <= '9'; ++digit)
        pictureBox(kDigitKeys[digit - '0']).onClick += [this, digit] { calculator().digitKey(digit); };
    pictureBox(Picxsd).onClick += [this] { calculator().decimalPointKey(); };
    pictureBox(Piczf).onClick += [this] { calculator().signChange(); };
    pictureBox(Picql).onClick += [this] { calculator().clearKey(); };
    pictureBox(Pickf).onClick += [this] { calculator().squareRoot(); };
    pictureBox(Picpf).onClick += [this] { calculator().square(); };
    pictureBox(Picjj).onMouseUp += [this](const MouseArgs&) { Picjj_MouseUp(); };
    pictureBox(Picend).onClick += [this] { Picend_Click(); };

    // The links turn orange while pressed and light grey again on release.
    for (const LabelName link : {Labelabout, Labelhelp, Labelpage})
        colourWhilePressed(label(link), kOrange, kLightGrey);
}

void Frmmain::Picjj_MouseUp() {
    switchWindow();
}

void Frmmain::Picend_Click() {
    endProgram();
}

CalculatorForm& Frmmain::otherWindow() {
    return program_.simple();
}

}  // namespace zolt
