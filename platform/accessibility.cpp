/*
 * Works out what a screen reader is told about a window's controls. Each control's role and name
 * come from the form's accessible table, found by the control's name, or else from the control's
 * kind. Its state comes from the kind of control it is. accessibleControls and accessibleState
 * both build on accessibleOf. doDefaultAction checks the role through accessibleOf, then replays a
 * left-button click at the control's middle after the reader's request returns.
 */
#include "platform/accessibility.h"

#include <string_view>

#include "platform/controls.h"
#include "platform/delivery.h"
#include "platform/form.h"
#include "platform/input_calls.h"
#include "platform/twips.h"
#include "platform/window_state.h"

namespace zolt {

AccessibleControl accessibleOf(const Control& control) {
    const ControlLayout& layout = control.layout();
    // A control without text gets an empty caption, so a name is never built from a null pointer.
    const char* caption = layout.text != nullptr ? layout.text : "";
    for (const AccessibleLayout& row : control.form().layout().accessible) {
        // Rows are matched by control name and the first match wins; a row naming no one borrows
        // the caption.
        if (std::string_view(row.control) == layout.name)
            return {row.role, row.name != nullptr ? row.name : caption};
    }
    // A picture box without a row is hidden and has no name.
    if (layout.kind == ControlKind::PictureBox) return {AccessibleRole::Graphic, "", true};
    return {AccessibleRole::Text, caption};
}

std::vector<const Control*> accessibleControls(const Form& form) {
    std::vector<const Control*> found;
    for (const auto& control : form.controls()) {
        if (!accessibleOf(*control).hidden) found.push_back(control.get());
    }
    return found;
}

AccessibleState accessibleState(const Control& control) {
    AccessibleState state;
    const AccessibleRole role = accessibleOf(control).role;
    // A text box is read-only to readers; the Text-role check below covers plain labels too.
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
        state.value = box->text();
        state.focusable = true;
        state.focused = box->hasFocus();
        state.readOnly = true;
    }
    if (role == AccessibleRole::Text) state.readOnly = true;
    // Pressed only while the key has a pressed face and at least one button is held on it.
    if (const auto* key = dynamic_cast<const PictureBox*>(&control))
        state.pressed = key->pressedFace() != nullptr && key->buttonsHeld() != 0;
    return state;
}

const char* defaultActionName(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Button: return "按下";
        case AccessibleRole::Link: return "跳转";
        default: return nullptr;
    }
}

bool doDefaultAction(Control& control) {
    if (defaultActionName(accessibleOf(control).role) == nullptr || !control.isLoaded()) return false;
    // Taken now, so the deferred click can tell whether this same load of the window still lasts.
    const LoadMark mark(control.form());
    runLater([&control, mark] {
        if (!mark.lasts()) return;  // the window went meanwhile, even if it came again
        const double x = pixelsFromTwips(control.layout().width) / 2;
        const double y = pixelsFromTwips(control.layout().height) / 2;
        // The release follows only when the press call returns true.
        if (inputPointerPressed(control, kLeftButton, 0, x, y))
            inputPointerReleased(control, kLeftButton, 0, x, y);
    });
    return true;
}

}  // namespace zolt
