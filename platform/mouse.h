#pragma once
// Mouse events as the windows' handlers take them.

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

// Anything that takes mouse events: the window itself and each of its visible controls. The control that
// took a press keeps the pointer until the release; Click follows MouseUp when the left button was
// released over that control.
class MouseTarget {
public:
    Event<const MouseArgs&> onMouseDown;
    Event<const MouseArgs&> onMouseMove;
    Event<const MouseArgs&> onMouseUp;
    Event<> onClick;

protected:
    MouseTarget() = default;
    ~MouseTarget() = default;
};

}  // namespace zolt
