#pragma once
// Mouse events as the windows' handlers take them: MouseDown, MouseMove, MouseUp and then Click, positions
// in twips, the pointer held by the target that took the press. The core makes them from what the toolkit
// reports (input_calls.h, mouse.cpp).

#include "platform/event.h"

namespace zolt {

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct MouseArgs {
    int button;  // MouseDown/MouseUp: the button; MouseMove: every button held
    int shift;
    float x;  // twips from the top left corner of the control or window that takes the event
    float y;
};

// Anything that takes mouse events: the window itself and each of its visible controls. The target that
// took a press keeps the pointer until the release; each MouseDown is followed by exactly one MouseUp of
// that button, also when the system loses the pointer meanwhile; Click follows MouseUp when the left
// button was released over that target.
class MouseTarget {
public:
    Event<const MouseArgs&> onMouseDown;
    Event<const MouseArgs&> onMouseMove;
    Event<const MouseArgs&> onMouseUp;
    Event<> onClick;

    // The buttons pressed on this target and not released yet.
    int buttonsHeld() const;

protected:
    MouseTarget() = default;
    virtual ~MouseTarget();
    MouseTarget(const MouseTarget&) = delete;
    MouseTarget& operator=(const MouseTarget&) = delete;
};

}  // namespace zolt
