#pragma once
// The drag shared by both calculator windows: 1 while a window is being dragged, 0 otherwise.

#include <cstdint>

#include "platform/form.h"

namespace zolt {

namespace Module1 {
inline std::int16_t DragFlag = 0;
}

// The grab point is the pointer's position in the window when the drag began, kept in the window's
// CurrentX and CurrentY; each move puts the window so that the grabbed point stays under the pointer.
void startDrag(Form& window, const MouseArgs& pointer);
void dragWindow(Form& window, const MouseArgs& pointer);
void endDrag();

}  // namespace zolt
