#include "platform/mouse.h"

#include "platform/form.h"
#include "platform/twips.h"

// The one rule for every toolkit: a press is reported once per button, the target that took it keeps the
// pointer, MouseUp comes before Click, and Click only for the left button released over the target.

namespace zolt {

namespace {

MouseArgs argsOf(int buttons, int shift, double x, double y) {
    return MouseArgs{buttons, shift, twipsFromPixels(x), twipsFromPixels(y)};
}

}  // namespace

unsigned MouseTarget::currentLoad() const {
    return window().loads_;
}

bool MouseTarget::stillLoaded(unsigned load) const {
    return window().isLoaded() && window().loads_ == load;
}

bool MouseTarget::pointerPressed(int button, int shift, double x, double y) {
    const unsigned load = currentLoad();
    // The second press of a double click, reported as a press and as a double click, is one press.
    if ((held_ & button) != 0) return true;
    held_ |= button;
    onMouseDown(argsOf(button, shift, x, y));
    return stillLoaded(load);
}

bool MouseTarget::pointerMoved(int buttons, int shift, double x, double y) {
    const unsigned load = currentLoad();
    onMouseMove(argsOf(buttons, shift, x, y));
    return stillLoaded(load);
}

bool MouseTarget::pointerReleased(int button, int shift, double x, double y) {
    const unsigned load = currentLoad();
    const bool over = x >= 0 && y >= 0 && x < pixelWidth() && y < pixelHeight();
    const bool click = (held_ & kLeftButton) != 0 && button == kLeftButton && over;
    held_ &= ~button;
    onMouseUp(argsOf(button, shift, x, y));
    if (!stillLoaded(load)) return false;
    if (click) onClick();
    return stillLoaded(load);
}

bool MouseTarget::pointerLost(int shift, double x, double y) {
    if (held_ == 0) return true;
    const unsigned load = currentLoad();
    const int buttons = held_;
    held_ = 0;
    onMouseUp(argsOf(buttons, shift, x, y));
    return stillLoaded(load);
}

}  // namespace zolt
