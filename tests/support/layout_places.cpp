// Prints where the layouts put each window and control, in pixels, for the tests that work the real
// program on a display: "Frmmain x y width height" for a window on the screen, "Frmmain.Pic8 x y width
// height" for a control in its window, and "Frmmain.background x y" for a point of the window's own
// background.

#include <cstdio>

#include "assets/layouts.h"
#include "platform/twips.h"
#include "tests/support/layout_points.h"

int main() {
    using namespace zolt;
    for (const FormLayout* form : {&frmheadLayout, &frmmainLayout, &jjjmLayout, &frmaboutLayout}) {
        const int width = pixelsFromTwips(form->width), height = pixelsFromTwips(form->height);
        std::printf("%s %d %d %d %d\n", form->name, pixelsFromTwips(form->left), pixelsFromTwips(form->top),
                    width, height);
        for (const ControlLayout& control : form->controls) {
            if (control.kind == ControlKind::Timer) continue;
            std::printf("%s.%s %d %d %d %d\n", form->name, control.name, pixelsFromTwips(control.left),
                        pixelsFromTwips(control.top), pixelsFromTwips(control.width),
                        pixelsFromTwips(control.height));
        }
        int x = 0, y = 0;
        if (testing::backgroundPoint(*form, width, height, x, y))
            std::printf("%s.background %d %d 0 0\n", form->name, x, y);
    }
    return 0;
}
