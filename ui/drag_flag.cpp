/*
 * Moves a window with the pointer while the shared flag is 1: startDrag raises the flag and
 * records the grab point, dragWindow follows the pointer, and endDrag lowers the flag.
 */
#include "drag_flag.h"

namespace zolt {

void startDrag(Form& window, const MouseArgs& pointer) {
    Module1::DragFlag = 1;
    window.setCurrentX(pointer.x);
    window.setCurrentY(pointer.y);
}

void dragWindow(Form& window, const MouseArgs& pointer) {
    if (Module1::DragFlag != 1) return;
    // The pointer is in window coordinates: grabbed at x 40 and now at 55, the window moves 15 to
    // the right.
    window.setLeft(window.left() + pointer.x - window.currentX());
    window.setTop(window.top() + pointer.y - window.currentY());
}

void endDrag() {
    Module1::DragFlag = 0;
}

}  // namespace zolt
