#pragma once
// What a screen reader is told about a window's controls, from the window's table beside its layout: the
// same on every toolkit. Internal to the layer and its tests.

#include <string>

#include "platform/layout.h"

namespace zolt {

class Control;

struct AccessibleControl {
    AccessibleRole role;
    std::string name;
    // A picture box without a row is a holder that no one sees, kept out of a screen reader's way.
    bool hidden = false;
};

// A control with a row takes its role and name from it (a label's caption where the row names none); a
// label without a row is read as text, by its caption.
AccessibleControl accessibleOf(const Control& control);

}  // namespace zolt
