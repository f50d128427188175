#pragma once
// What a screen reader is told about a window and its controls, the same on every toolkit: from the
// window's table beside its layout, and from the controls' state. A back end only answers its system's
// questions with these. Internal to the layer and its tests.

#include <string>
#include <vector>

#include "platform/layout.h"

namespace zolt {

class Control;
class Form;

struct AccessibleControl {
    AccessibleRole role;
    std::string name;
    // A picture box without a row is a holder that no one sees, kept out of a screen reader's way.
    bool hidden = false;
};

// A control with a row takes its role and name from it (a label's caption where the row names none); a
// label without a row is read as text, by its caption.
AccessibleControl accessibleOf(const Control& control);

// The controls a reader finds on the window, in the layout's order, the hidden holders left out. A
// reader's numbers for them (child ids) are their places here, from 1.
std::vector<const Control*> accessibleControls(const Form& form);

// What the reader hears of a control beside its name and role: its value (the display's text), whether it
// takes the focus (the display) and has it, whether it is read-only (the display and plain text), and
// whether it is pressed (a key showing its pressed face while a button is held on it).
struct AccessibleState {
    std::string value;
    bool focusable = false;
    bool focused = false;
    bool readOnly = false;
    bool pressed = false;
};
AccessibleState accessibleState(const Control& control);

// A key's or a link's default action, named as the reader announces it; null for the others.
const char* defaultActionName(AccessibleRole role);
// Does what a click does on a key or a link: the press and the release of the left button at its middle,
// once the reader's request has returned (the click may open a message box). False for the others.
bool doDefaultAction(Control& control);

}  // namespace zolt
