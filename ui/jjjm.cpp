#include "jjjm.h"

#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/program.h"

namespace zolt {
jjjm::jjjm(Program& program) : CalculatorForm(jjjmLayout, program) {
    // The display is a handle too; its own selection still works.
    TextBox& sr = textBox("sr");
    sr.onMouseDown = onMouseDown;
    sr.onMouseMove = onMouseMove;
    sr.onMouseUp = onMouseUp;

    for (const std::string key : {"Picjs", "Picjq", "Piccy", "Picc", "Picdy"})
        givePressedLook(key, "fs" + key);
    givePressedLook("biaozhun", "biaozhunfs");
    pictureBox("biaozhun").onMouseUp = [this](const MouseArgs&) { biaozhun_MouseUp(); };

    // Links and "更多" rest orange and turn light grey while pressed; the functions rest white and turn
    // orange.
    for (const char* link : {"Labelabout", "Labelhelp", "Labelpage", "labelmore"})
        colourWhilePressed(label(link), kLightGrey, kOrange);
    for (const char* function : {"Labelkf", "Labelpf", "Labelqc", "labelyc"})
        colourWhilePressed(label(function), kOrange, kWhite);
    label("Labelzf").onMouseDown = [this](const MouseArgs&) { Labelzf_MouseDown(); };
    label("Labelzf").onMouseUp = [this](const MouseArgs&) { label("Labelzf").setForeColor(kWhite); };
    label("Labelend").onMouseDown = [this](const MouseArgs&) { label("Labelend").setForeColor(kOrange); };
    label("Labelend").onMouseUp = [this](const MouseArgs&) { Labelend_MouseUp(); };

    label("Labelkf").onClick = [this] { calculator_.squareRoot(); };
    label("Labelpf").onClick = [this] { calculator_.square(); };
    label("Labelqc").onClick = [this] { calculator_.clearKey(); };
    label("labelyc").onClick = [this] { labelyc_Click(); };
    label("labelmore").onClick = [this] { labelmore_Click(); };
}

void jjjm::biaozhun_MouseUp() {
    exchangePicture("biaozhun", "biaozhunfs");
    switchWindow();
}

// The sign changes on the press, before the button is released.
void jjjm::Labelzf_MouseDown() {
    calculator_.signChange();
    label("Labelzf").setForeColor(kOrange);
}

void jjjm::Labelend_MouseUp() {
    label("Labelend").setForeColor(kWhite);
    endProgram();
}

void jjjm::labelyc_Click() {
    setHeight(kSimpleHiddenHeight);
    setWidth(kSimpleHiddenWidth);
}

void jjjm::labelmore_Click() {
    setHeight(kSimpleFullHeight);
    setWidth(kSimpleFullWidth);
}

CalculatorForm& jjjm::otherWindow() {
    return program_.main();
}

}  // namespace zolt
