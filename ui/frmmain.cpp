#include "frmmain.h"

#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/colors.h"
#include "ui/jjjm.h"
#include "ui/program.h"

namespace zolt {

Frmmain::Frmmain(Program& program) : CalculatorForm(frmmainLayout, program) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string key = std::string("Pic") + digit;
        givePressedLook(key, "fs" + key);
        pictureBox(key).onClick = [this, digit] { calculator_.digitKey(digit); };
    }
    for (const std::string key : {"Picxsd", "Piczf", "Picjj"}) givePressedLook(key, "fs" + key);
    pictureBox("Picjj").onMouseUp = [this](const MouseArgs&) { Picjj_MouseUp(); };
    pictureBox("Picxsd").onClick = [this] { calculator_.decimalPointKey(); };
    pictureBox("Piczf").onClick = [this] { calculator_.signChange(); };
    pictureBox("Picql").onClick = [this] { calculator_.clearKey(); };
    pictureBox("Pickf").onClick = [this] { calculator_.squareRoot(); };
    pictureBox("Picpf").onClick = [this] { calculator_.square(); };
    pictureBox("Picend").onClick = [this] { Picend_Click(); };

    // The links turn orange while pressed and light grey again on release.
    for (const char* link : {"Labelabout", "Labelhelp", "Labelpage"})
        colourWhilePressed(label(link), kOrange, kLightGrey);
}

void Frmmain::Picjj_MouseUp() {
    exchangePicture("Picjj", "fsPicjj");
    switchWindow();
}

void Frmmain::Picend_Click() {
    endProgram();
}

CalculatorForm& Frmmain::otherWindow() {
    return program_.simple();
}

}  // namespace zolt
