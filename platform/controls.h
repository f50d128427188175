#pragma once
// The controls of a window. Each lives as long as its window object and keeps its handlers across loads;
// its on-screen part exists only while the window is loaded, and every load starts it afresh from the
// layout.

#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/layout.h"
#include "platform/mouse.h"
#include "platform/picture.h"

namespace zolt {

class Form;
class NativeControl;

class Control : public MouseTarget {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    std::string_view name() const { return layout_.name; }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    bool isLoaded() const { return native_ != nullptr; }
    // The control's native part while its window is loaded, for the toolkit's own code and tests of it.
    NativeControl* native() const { return native_.get(); }

protected:
    Control(Form& form, const ControlLayout& layout);
    // Shows a change of the control's state on screen, while the window is loaded.
    void refresh();

private:
    friend class Form;
    // Resets the control's run-time state from its layout, before its on-screen part is built.
    virtual void reset() = 0;
    const Form& window() const override;
    double pixelWidth() const override;
    double pixelHeight() const override;

    Form& form_;
    const ControlLayout& layout_;
    std::unique_ptr<NativeControl> native_;
};

// Shows its picture unscaled from the top left inner corner, clipped to the box.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // The box whose picture is this key's face while pressed, as the layout names it; null for none.
    PictureBox* pressedFace() const { return pressedFace_; }

private:
    friend class Form;
    void reset() override;
    Picture picture_;
    PictureBox* pressedFace_ = nullptr;
};

// A caption on a transparent background, left-aligned from the top left corner.
class Label final : public Control {
public:
    Label(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    const std::string& caption() const { return caption_; }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);

private:
    void reset() override;
    std::string caption_;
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

    Event<char16_t> onKeyPress;  // each typed character
    Event<> onLostFocus;         // the focus went to something else on the window

    // What the toolkit reports: a character typed into the field, and whether it came from the keypad's
    // decimal key, which types the point on every keyboard layout (false when the handler unloaded the
    // window); the focus going to something else on the same window.
    bool typed(char16_t code, bool keypadDecimal = false);
    void focusLost();

private:
    void reset() override;
    std::string text_;
};

}  // namespace zolt
