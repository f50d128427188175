#include "frmmain.h"

#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/colors.h"
#include "ui/jjjm.h"
#include "ui/picture_exchange.h"
#include "ui/program.h"

namespace zolt {

Frmmain::Frmmain(Program& program) : CalculatorForm(frmmainLayout, program) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string key = std::string("Pic") + digit;
        PictureBox& box = pictureBox(key);
        box.onMouseDown = [this, key](const MouseArgs&) { exchangePicture(key); };
        box.onMouseUp = [this, key](const MouseArgs&) { exchangePicture(key); };
        box.onClick = [this, digit] { calculator_.digitKey(digit); };
    }
    for (const std::string key : {"Picxsd", "Piczf"}) {
        pictureBox(key).onMouseDown = [this, key](const MouseArgs&) { exchangePicture(key); };
        pictureBox(key).onMouseUp = [this, key](const MouseArgs&) { exchangePicture(key); };
    }
    pictureBox("Picjj").onMouseDown = [this](const MouseArgs&) { exchangePicture("Picjj"); };
    pictureBox("Picjj").onMouseUp = [this](const MouseArgs&) { Picjj_MouseUp(); };
    pictureBox("Picxsd").onClick = [this] { calculator_.decimalPointKey(); };
    pictureBox("Piczf").onClick = [this] { calculator_.signChange(); };
    pictureBox("Picql").onClick = [this] { calculator_.clearKey(); };
    pictureBox("Pickf").onClick = [this] { calculator_.squareRoot(); };
    pictureBox("Picpf").onClick = [this] { calculator_.square(); };
    pictureBox("Picend").onClick = [this] { Picend_Click(); };

    // The links turn orange while pressed and light grey again on release.
    for (const char* link : {"Labelabout", "Labelhelp", "Labelpage"}) {
        Label& l = label(link);
        l.onMouseDown = [&l](const MouseArgs&) { l.setForeColor(kOrange); };
        l.onMouseUp = [&l](const MouseArgs&) { l.setForeColor(kLightGrey); };
    }
}

void Frmmain::exchangePicture(const std::string& key) {
    exchangePictures(pictureBox(key), pictureBox("fs" + key), pictureBox("Pic"));
}

void Frmmain::Picjj_MouseUp() {
    exchangePicture("Picjj");
    switchWindow();
}

void Frmmain::Picend_Click() {
    endProgram();
}

CalculatorForm& Frmmain::otherWindow() {
    return program_.simple();
}

}  // namespace zolt
