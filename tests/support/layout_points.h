#pragma once
// Points of a window that its layout gives: a point of its own background, on no control.

#include "platform/layout.h"
#include "platform/twips.h"

namespace zolt::testing {

// The first point, from the middle down and a quarter in, that no control covers (nor lies within two
// pixels of), inside a window of that size in pixels; false for none.
inline bool backgroundPoint(const FormLayout& layout, int width, int height, int& x, int& y) {
    for (int py = height / 2; py < height - 2; py += 3) {
        for (int px = width / 4; px < width - 2; px += 3) {
            bool onControl = false;
            for (const ControlLayout& control : layout.controls) {
                if (control.kind == ControlKind::Timer) continue;
                const int left = pixelsFromTwips(control.left), top = pixelsFromTwips(control.top);
                if (px >= left - 2 && px < left + pixelsFromTwips(control.width) + 2 && py >= top - 2 &&
                    py < top + pixelsFromTwips(control.height) + 2)
                    onControl = true;
            }
            if (!onControl) {
                x = px;
                y = py;
                return true;
            }
        }
    }
    return false;
}

}  // namespace zolt::testing
