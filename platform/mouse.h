#pragma once
// Mouse events as the windows' handlers take them, and the rule that makes them from what the toolkit
// reports: MouseDown, MouseMove, MouseUp and then Click, positions in twips, the pointer held by the target
// that took the press.

#include "platform/event.h"

namespace zolt {

class Form;

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct MouseArgs {
    int button;  // MouseDown/MouseUp: the button; MouseMove: every button held
    int shift;
    float x;  // twips from the top left corner of the control or window that takes the event
    float y;
};

// Anything that takes mouse events: the window itself and each of its visible controls. The target that
// took a press keeps the pointer until the release; Click follows MouseUp when the left button was
// released over that target.
class MouseTarget {
public:
    Event<const MouseArgs&> onMouseDown;
    Event<const MouseArgs&> onMouseMove;
    Event<const MouseArgs&> onMouseUp;
    Event<> onClick;

    // What the toolkit reports of the pointer over this target: positions in logical pixels from the
    // target's top left corner, measured from where it stands when the report is handled. Each returns
    // false when a handler unloaded the target's window; the toolkit then touches nothing of it.
    bool pointerPressed(int button, int shift, double x, double y);
    bool pointerMoved(int buttons, int shift, double x, double y);
    bool pointerReleased(int button, int shift, double x, double y);
    // The press ends without a release over the target (a menu opened by it took the pointer): MouseUp for
    // the buttons held, and no Click.
    bool pointerLost(int shift, double x, double y);
    // The buttons pressed on this target and not released yet; the toolkit holds the pointer for the
    // target while there are any.
    int buttonsHeld() const { return held_; }

protected:
    MouseTarget() = default;
    virtual ~MouseTarget() = default;
    // Which load of its window the target is in, and whether that load still lasts: a handler may unload
    // the window, and may even load it again.
    unsigned currentLoad() const;
    bool stillLoaded(unsigned load) const;

private:
    friend class Form;
    // The window the target is on, and the target's size in logical pixels.
    virtual const Form& window() const = 0;
    virtual double pixelWidth() const = 0;
    virtual double pixelHeight() const = 0;

    int held_ = 0;
};

}  // namespace zolt
