/*
 * Builds the simple window on the shared calculator form. The display also drags the window, and
 * the biaozhun picture switches to the standard window on release. Each label takes its colour
 * while pressed, and two labels resize the window between its folded and its full size.
 */
#include "jjjm.h"

#include "assets/colors.h"
#include "assets/layouts.h"
#include "platform/ports.h"
#include "ui/frmmain.h"
#include "ui/pressed_look.h"
#include "ui/program.h"

namespace zolt {

using namespace controls::jjjm;

jjjm::jjjm(Program& program) : CalculatorForm(jjjmLayout, jjjmKeys, WindowKind::Simple, program) {
    // The display is a handle too; its own selection still works.
    TextBox& display = textBox(sr);
    // These handlers use the same single drag flag as the background, so a drag begun on the
    // display and released over the background still ends.
    display.onMouseDown += [this](const MouseArgs& pointer) { Form_MouseDown(pointer); };
    display.onMouseMove += [this](const MouseArgs& pointer) { Form_MouseMove(pointer); };
    display.onMouseUp += [this](const MouseArgs&) { Form_MouseUp(); };

    pictureBox(biaozhun).onMouseUp += [this](const MouseArgs&) { biaozhun_MouseUp(); };

    // Links and "更多" rest orange and turn light grey while pressed; the functions rest white and turn
    // orange.
    for (const LabelName link : {Labelabout, Labelhelp, Labelpage, labelmore})
        colourWhilePressed(label(link), kLightGrey, kOrange);
    for (const LabelName function : {Labelkf, Labelpf, Labelqc, labelyc, Labelzf, Labelend})
        colourWhilePressed(label(function), kOrange, kWhite);

    // Labelend also keeps the colour handlers set by the loop above, so a release both restores
    // its colour and ends the program.
    label(Labelend).onMouseUp += [this](const MouseArgs&) { Labelend_MouseUp(); };
    label(labelyc).onClick += [this] { labelyc_Click(); };
    label(labelmore).onClick += [this] { labelmore_Click(); };
}

void jjjm::biaozhun_MouseUp() {
    switchWindow();
}

void jjjm::Labelend_MouseUp() {
    endProgram();
}

// Folding and unfolding only change the window's size, so the hidden controls stay loaded and
// labelmore brings them back as they were.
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
