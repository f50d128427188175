#include "frmabout.h"

#include "assets/layouts.h"
#include "ui/colors.h"
#include "ui/links.h"

namespace zolt {

Frmabout::Frmabout() : Form(frmaboutLayout) {
    Label& aboutgb = label("aboutgb");
    aboutgb.onMouseDown = [this](const MouseArgs&) { aboutgb_MouseDown(); };
    aboutgb.onMouseUp = [this](const MouseArgs&) { aboutgb_MouseUp(); };
    aboutgb.onClick = [this] { aboutgb_Click(); };
    label("aboutpage").onClick = [this] { aboutpage_Click(); };
    timer("Timer1").onTimer = [this] { Timer1_Timer(); };
}

void Frmabout::aboutgb_MouseDown() {
    label("aboutgb").setForeColor(kOrange);
}
void Frmabout::aboutgb_MouseUp() {
    label("aboutgb").setForeColor(kDarkGrey);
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
