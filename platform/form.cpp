#include "platform/form.h"

#include <cstdio>
#include <cstdlib>

// What every window does the same way whatever the toolkit: its controls made from the layout, the pressed
// faces resolved, and the controls found by their names.

namespace zolt {

namespace {

[[noreturn]] void missing(const Form& form, const char* kind, std::string_view name) {
    std::fprintf(stderr, "%s has no %s named %.*s\n", form.layout().name, kind, int(name.size()), name.data());
    std::abort();
}

}  // namespace

Form::Form(const FormLayout& layout) : layout_(layout) {
    for (const ControlLayout& control : layout.controls) {
        switch (control.kind) {
            case ControlKind::PictureBox:
                controls_.push_back(std::make_unique<PictureBox>(*this, control));
                break;
            case ControlKind::Label: controls_.push_back(std::make_unique<Label>(*this, control)); break;
            case ControlKind::TextBox: controls_.push_back(std::make_unique<TextBox>(*this, control)); break;
            case ControlKind::Timer: timers_.push_back(std::make_unique<Timer>(control)); break;
        }
    }
    for (PictureBox* key : pictureBoxes()) {
        const char* face = key->layout().pressedFace;
        if (face == nullptr) continue;
        key->pressedFace_ = dynamic_cast<PictureBox*>(find(face));
        if (key->pressedFace_ == nullptr) missing(*this, "picture box", face);
    }
}

Control* Form::find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (name == control->layout().name) return control.get();
    }
    return nullptr;
}

namespace {

template <typename T>
T& found(Control* control, const Form& form, const char* kind, std::string_view name) {
    auto* typed = dynamic_cast<T*>(control);
    if (typed == nullptr) missing(form, kind, name);
    return *typed;
}

}  // namespace

Control& Form::control(std::string_view name) const {
    Control* found = find(name);
    if (found == nullptr) missing(*this, "control", name);
    return *found;
}

PictureBox& Form::pictureBox(PictureName name) const {
    return found<PictureBox>(find(name.text), *this, "picture box", name.text);
}
Label& Form::label(LabelName name) const {
    return found<Label>(find(name.text), *this, "label", name.text);
}
TextBox& Form::textBox(TextBoxName name) const {
    return found<TextBox>(find(name.text), *this, "text box", name.text);
}
Timer& Form::timer(TimerName name) const {
    for (const auto& timer : timers_) {
        if (timer->name() == name.text) return *timer;
    }
    missing(*this, "timer", name.text);
}

TextBox* Form::firstTabStop() const {
    TextBox* first = nullptr;
    for (const auto& control : controls_) {
        auto* box = dynamic_cast<TextBox*>(control.get());
        if (box != nullptr && (first == nullptr || box->tabIndex() < first->tabIndex())) first = box;
    }
    return first;
}

std::vector<PictureBox*> Form::pictureBoxes() const {
    std::vector<PictureBox*> boxes;
    for (const auto& control : controls_) {
        if (auto* box = dynamic_cast<PictureBox*>(control.get())) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace zolt
