#include "platform/controls.h"

#include "platform/backend.h"
#include "platform/delivery.h"
#include "platform/form.h"
#include "platform/input_calls.h"
#include "platform/window_state.h"

// The controls' state, the same on every toolkit: each change is kept here and shown by the control's
// native part while its window is loaded.

namespace zolt {

NativeControl* nativeControlOf(const Control& control) {
    const WindowState& state = control.form().state();
    const auto row = std::size_t(&control.layout() - control.form().layout().controls.data());
    return row < state.controls.size() ? state.controls[row].get() : nullptr;
}

void announce(const Control& control, AccessibleChange change) {
    if (NativeControl* native = nativeControlOf(control)) native->accessibleChanged(change);
}

Control::Control(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}
Control::~Control() = default;

bool Control::isLoaded() const {
    return form_.isLoaded();
}

void Control::refresh() const {
    if (NativeControl* native = nativeControlOf(*this)) native->refresh();
}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    refresh();
}

PictureBox* PictureBox::pressedFace() const {
    if (layout().pressedFace == nullptr) return nullptr;
    return &form().pictureBox(PictureName{layout().pressedFace});
}

void Label::setForeColor(Color color) {
    foreColor_ = color;
    refresh();
}

int TextBox::tabIndex() const {
    return layout().textBox != nullptr ? layout().textBox->tabIndex : 0;
}

// Readers hear each text the display is given.
void TextBox::setText(std::string_view text) {
    text_ = text;
    refresh();
    announce(*this, AccessibleChange::Value);
}

void TextBox::setFocus() {
    if (NativeControl* native = nativeControlOf(*this)) native->setFocus();
}

bool TextBox::hasFocus() const {
    const NativeControl* native = nativeControlOf(*this);
    return native != nullptr && native->hasFocus();
}

// What the system reports of the keyboard and the focus.

bool inputKeyTyped(TextBox& box, char16_t code, bool keypadDecimal) {
    if (!box.isLoaded()) return false;
    const LoadMark mark(box.form());
    // The keypad's decimal key types the point, also where the keyboard layout gives it the locale's comma.
    box.onKeyPress(keypadDecimal && code == u',' ? u'.' : code);
    return mark.lasts();
}

void inputFocusGained(TextBox& box) {
    if (!box.isLoaded()) return;
    box.form().state().focus = &box;
    announce(box, AccessibleChange::Focus);
}

// Focus that goes to another window, another program or a menu comes back with the window; only a loss
// to something else on the same window is the box's LostFocus, heard once the focus has moved.
void inputFocusLost(TextBox& box, bool withinWindow) {
    if (!box.isLoaded() || !withinWindow) return;
    const LoadMark mark(box.form());
    runLater([&box, mark] {
        if (mark.lasts()) box.onLostFocus();
    });
}

// The window active again: the text box that had the focus has it again, or else the first tab stop.
void inputWindowActivated(Form& form) {
    if (!form.isLoaded()) return;
    TextBox* box = form.state().focus != nullptr ? form.state().focus : form.firstTabStop();
    if (box != nullptr && !box->hasFocus()) box->setFocus();
}

}  // namespace zolt
