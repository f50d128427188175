#include "platform/controls.h"

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/twips.h"

// The controls' state, the same on every toolkit: each change is kept here and shown by the control's
// native part while its window is loaded.

namespace zolt {

Control::Control(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}
Control::~Control() = default;

void Control::refresh() {
    if (native_ != nullptr) native_->refresh();
}

const Form& Control::window() const {
    return form_;
}
double Control::pixelWidth() const {
    return pixelsFromTwips(layout_.width);
}
double Control::pixelHeight() const {
    return pixelsFromTwips(layout_.height);
}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    refresh();
}

void PictureBox::reset() {
    picture_ = Picture::fromResource(layout().picture);
}

void Label::setForeColor(Color color) {
    foreColor_ = color;
    refresh();
}

void Label::reset() {
    caption_ = layout().text != nullptr ? layout().text : "";
    foreColor_ = layout().foreColor.value_or(Color{0, 0, 0});
}

int TextBox::tabIndex() const {
    return layout().textBox != nullptr ? layout().textBox->tabIndex : 0;
}

void TextBox::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void TextBox::reset() {
    text_ = layout().text != nullptr ? layout().text : "";
}

void TextBox::setFocus() {
    if (native() != nullptr) native()->setFocus();
}

bool TextBox::hasFocus() const {
    return native() != nullptr && native()->hasFocus();
}

bool TextBox::typed(char16_t code, bool keypadDecimal) {
    if (!isLoaded()) return false;
    const unsigned load = currentLoad();
    // The keypad's decimal key types the point, also where the keyboard layout gives it the locale's comma.
    onKeyPress(keypadDecimal && code == u',' ? u'.' : code);
    return stillLoaded(load);
}

void TextBox::focusLost() {
    if (isLoaded()) onLostFocus();
}

}  // namespace zolt
