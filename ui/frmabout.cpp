/*
 * Wires the about window's handlers: a click on aboutgb closes it, a click on aboutpage opens the
 * home page, and the timer closes it if nothing else did first.
 */
#include "frmabout.h"

#include "assets/colors.h"
#include "assets/layouts.h"
#include "ui/links.h"
#include "ui/pressed_look.h"

namespace zolt {

using namespace controls::frmabout;

Frmabout::Frmabout() : Form(frmaboutLayout) {
    // Here the pressed colour is orange and the resting colour dark grey.
    colourWhilePressed(label(aboutgb), kOrange, kDarkGrey);
    label(aboutgb).onClick += [this] { aboutgb_Click(); };
    label(aboutpage).onClick += [this] { aboutpage_Click(); };
    timer(Timer1).onTimer += [this] { Timer1_Timer(); };
}

void Frmabout::aboutgb_Click() {
    unload();
}
void Frmabout::aboutpage_Click() {
    openLink(Link::HomePage);
}
void Frmabout::Timer1_Timer() {
    unload();
}

}  // namespace zolt
