#pragma once
// The controls of a window. Each lives as long as its window object and keeps its handlers across loads;
// its on-screen part exists only while the window is loaded, and every load starts it afresh from the
// layout.

#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/layout.h"
#include "platform/mouse.h"
#include "platform/picture.h"

namespace zolt {

class Form;

class Control : public MouseTarget {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    std::string_view name() const { return layout_.name; }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    bool isLoaded() const;

protected:
    Control(Form& form, const ControlLayout& layout);
    // Shows a change of the control's state on screen, while the window is loaded.
    void refresh() const;

private:
    Form& form_;
    const ControlLayout& layout_;
};

// Shows its picture unscaled from the top left inner corner, clipped to the box.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // The box whose picture is this key's face while pressed, as the layout names it; null for none.
    PictureBox* pressedFace() const;

private:
    Picture picture_;
};

// A caption on a transparent background, left-aligned from the top left corner.
class Label final : public Control {
public:
    Label(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    std::string_view caption() const { return layout().text != nullptr ? layout().text : ""; }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);

private:
    Color foreColor_{0, 0, 0};
};

// The one-line text box: it shows the text its window gives it, passes each typed character to the window,
// lets the user select and copy, and takes no text from anywhere else (typing, pasting, dropping, or an
// assistive technology's write).
class TextBox final : public Control {
public:
    TextBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    int tabIndex() const;
    void setFocus();
    bool hasFocus() const;

    Event<char16_t> onKeyPress;  // each typed character (the keypad's decimal key types the point)
    Event<> onLostFocus;         // the focus went to something else on the window

private:
    std::string text_;
};

}  // namespace zolt
