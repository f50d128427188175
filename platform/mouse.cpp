#include "platform/mouse.h"

#include "platform/backend.h"
#include "platform/delivery.h"
#include "platform/form.h"
#include "platform/input_calls.h"
#include "platform/twips.h"
#include "platform/window_state.h"

// The one rule for every toolkit: the target that took a press holds the pointer until its release; each
// MouseDown is followed by exactly one MouseUp of its button, made here when the system lost the
// release; MouseUp comes before Click, and Click only for the left button released over the target.

namespace zolt {

namespace {

// The target that holds the pointer, the buttons held on it, and where the pointer was last seen over it.
struct Capture {
    MouseTarget* target = nullptr;
    int buttons = 0;
    int shift = 0;
    double x = 0, y = 0;
};
Capture capture;

// Where the pointer was last seen over the target that holds it: a press it loses ends there.
void seen(const MouseTarget& target, int shift, double x, double y) {
    if (capture.target != &target) return;
    capture.shift = shift;
    capture.x = x;
    capture.y = y;
}

MouseArgs argsOf(int buttons, int shift, double x, double y) {
    return MouseArgs{buttons, shift, twipsFromPixels(x), twipsFromPixels(y)};
}

bool isLoaded(const MouseTarget& target) {
    return windowOf(target).isLoaded();
}

// The target's size in logical pixels.
bool isOver(const MouseTarget& target, double x, double y) {
    const Form& window = windowOf(target);
    const auto* control = dynamic_cast<const Control*>(&target);
    const double width =
        pixelsFromTwips(control != nullptr ? float(control->layout().width) : window.width());
    const double height =
        pixelsFromTwips(control != nullptr ? float(control->layout().height) : window.height());
    return x >= 0 && y >= 0 && x < width && y < height;
}

// A key that shows a pressed face reads as pressed while a button is held on it.
void pressedChanged(const MouseTarget& target) {
    const auto* key = dynamic_cast<const PictureBox*>(&target);
    if (key != nullptr && key->pressedFace() != nullptr) announce(*key, AccessibleChange::State);
}

// Ends the press of one button held on the capturing target: MouseUp, no Click.
void loseButton(int button) {
    MouseTarget& target = *capture.target;
    capture.buttons &= ~button;
    if (capture.buttons == 0) capture.target = nullptr;
    pressedChanged(target);
    target.onMouseUp(argsOf(button, capture.shift, capture.x, capture.y));
}

void loseButtons(int buttons) {
    for (const int button : {kLeftButton, kRightButton, kMiddleButton}) {
        if (capture.target == nullptr) return;  // a MouseUp unloaded the window
        if ((buttons & capture.buttons & button) != 0) loseButton(button);
    }
}

}  // namespace

const Form& windowOf(const MouseTarget& target) {
    if (const auto* control = dynamic_cast<const Control*>(&target)) return control->form();
    return static_cast<const Form&>(target);
}

MouseTarget::~MouseTarget() {
    if (capture.target == this) capture = {};
}

int MouseTarget::buttonsHeld() const {
    return capture.target == this ? capture.buttons : 0;
}

bool inputPointerPressed(MouseTarget& target, int button, int shift, double x, double y) {
    if (!isLoaded(target)) return false;
    const LoadMark mark(windowOf(target));
    // A press while another target holds the pointer, or of a button already held: the system lost the
    // release, and the press it missed ends first.
    if (capture.target != nullptr && capture.target != &target) loseButtons(capture.buttons);
    if (capture.target == &target && (capture.buttons & button) != 0) loseButtons(button);
    if (!mark.lasts()) return false;
    capture.target = &target;
    capture.buttons |= button;
    seen(target, shift, x, y);
    pressedChanged(target);
    target.onMouseDown(argsOf(button, shift, x, y));
    return mark.lasts();
}

bool inputPointerMoved(MouseTarget& target, int buttons, int shift, double x, double y) {
    if (!isLoaded(target)) return false;
    const LoadMark mark(windowOf(target));
    seen(target, shift, x, y);
    target.onMouseMove(argsOf(buttons, shift, x, y));
    return mark.lasts();
}

// Only a press the target took ends in its MouseUp: a release whose press went elsewhere, or was already
// ended as lost, is no event of the target's.
bool inputPointerReleased(MouseTarget& target, int button, int shift, double x, double y) {
    if (!isLoaded(target)) return false;
    if (capture.target != &target || (capture.buttons & button) == 0) return true;
    const LoadMark mark(windowOf(target));
    const bool click = button == kLeftButton && isOver(target, x, y);
    capture.buttons &= ~button;
    if (capture.buttons == 0) capture.target = nullptr;
    pressedChanged(target);
    target.onMouseUp(argsOf(button, shift, x, y));
    if (!mark.lasts()) return false;
    if (click) target.onClick();
    return mark.lasts();
}

void inputPointerLost() {
    if (capture.target != nullptr) loseButtons(capture.buttons);
}

// A window unloaded with the pointer held on it or its controls holds it no more; nothing of it hears.
void releaseCaptureOf(const Form& form) {
    if (capture.target != nullptr && &windowOf(*capture.target) == &form) capture = {};
}

}  // namespace zolt
