#include "platform/form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/ports.h"
#include "platform/twips.h"

// A window's life, its place on the screen and its controls, the same on every toolkit: the toolkit only
// makes, places and draws the native parts and reports what happens to them.

namespace zolt {

namespace {

int loadedForms = 0;

[[noreturn]] void missing(const Form& form, const char* kind, std::string_view name) {
    std::fprintf(stderr, "%s has no %s named %.*s\n", form.layout().name, kind, int(name.size()),
                 name.data());
    std::abort();
}

template <typename T>
T& found(Control* control, const Form& form, const char* kind, std::string_view name) {
    auto* typed = dynamic_cast<T*>(control);
    if (typed == nullptr) missing(form, kind, name);
    return *typed;
}

// Runs once the handler that unloaded the last window has returned; a handler that unloads one window
// and shows another in its place never ends the program.
void checkLastWindowLater() {
    runLater([] {
        if (loadedForms == 0 && systemPorts().lastWindowUnloaded) systemPorts().lastWindowUnloaded();
    });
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

Form::~Form() {
    if (window_ == nullptr) return;
    for (auto& timer : timers_) timer->native_.reset();
    for (auto& control : controls_) control->native_.reset();
    window_.reset();
    --loadedForms;
}

int Form::loadedCount() {
    return loadedForms;
}

void Form::load() {
    if (window_ != nullptr) return;
    left_ = static_cast<float>(layout_.left);
    top_ = static_cast<float>(layout_.top);
    width_ = static_cast<float>(layout_.width);
    height_ = static_cast<float>(layout_.height);
    currentX_ = currentY_ = 0;
    held_ = 0;

    window_ = createNativeWindow(*this);
    place();
    for (auto& control : controls_) {
        control->reset();
        control->held_ = 0;
        control->native_ = window_->createControl(*control);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        timer.interval_ = timer.layout().interval;
        timer.native_ = window_->createTimer(i);
        timer.restart();
    }
    ++loadedForms;
    onLoad();
}

void Form::show() {
    load();
    if (window_ == nullptr) return;  // the load step unloaded it again
    window_->show();
    if (TextBox* first = firstTabStop()) first->setFocus();
}

void Form::unload() {
    if (window_ == nullptr) return;
    // From here on the window counts as unloaded: late reports of its native parts reach no handler.
    ++loads_;
    const std::unique_ptr<NativeWindow> window = std::move(window_);
    requested_.clear();
    for (auto& timer : timers_) timer->native_.reset();
    for (auto& control : controls_) control->native_.reset();
    --loadedForms;
    if (loadedForms == 0) checkLastWindowLater();
}

void Form::timerElapsed(std::size_t index) {
    if (index < timers_.size()) timers_[index]->fire();
}

double Form::pixelWidth() const {
    return pixelsFromTwips(width_);
}
double Form::pixelHeight() const {
    return pixelsFromTwips(height_);
}

// The place nearest to the wanted one where the window is wholly on the screen's available area (its top
// left corner when it is larger); the wanted place itself when it fits.
void Form::place() {
    const PixelRect wanted{pixelsFromTwips(left_), pixelsFromTwips(top_), pixelsFromTwips(width_),
                           pixelsFromTwips(height_)};
    PixelRect place = wanted;
    if (!window_->compositorMoves()) {
        const PixelRect area = window_->availableArea(wanted);
        place.x = std::max(area.x, std::min(wanted.x, area.x + area.width - wanted.width));
        place.y = std::max(area.y, std::min(wanted.y, area.y + area.height - wanted.height));
    }
    if (place.x != wanted.x) left_ = twipsFromPixels(place.x);
    if (place.y != wanted.y) top_ = twipsFromPixels(place.y);
    window_->setGeometry(place);
}

void Form::moveWindow() {
    if (window_ == nullptr) return;
    const std::pair<int, int> place{pixelsFromTwips(left_), pixelsFromTwips(top_)};
    moving_ = true;
    const bool done = window_->move(place.first, place.second);
    moving_ = false;
    if (done) return;
    constexpr std::size_t kRemembered = 32;
    if (requested_.size() == kRemembered) requested_.erase(requested_.begin());
    requested_.push_back(place);
}

void Form::systemMoved(int x, int y) {
    if (moving_ || window_ == nullptr) return;  // the toolkit's own note of the request being made
    const auto report = std::find(requested_.begin(), requested_.end(), std::pair{x, y});
    if (report != requested_.end()) {
        // The window system has carried out our requests up to this one.
        requested_.erase(requested_.begin(), report + 1);
        return;
    }
    if (x != pixelsFromTwips(left_)) left_ = twipsFromPixels(x);
    if (y != pixelsFromTwips(top_)) top_ = twipsFromPixels(y);
}

// No program places its own window where the compositor moves windows, nor learns where it stands: a move
// while a button is held (a drag) becomes the compositor's own move; Left and Top stay as they were.
void Form::setLeft(float twips) {
    if (window_ != nullptr && window_->compositorMoves()) return window_->moveWithPointer();
    left_ = twips;
    moveWindow();
}

void Form::setTop(float twips) {
    if (window_ != nullptr && window_->compositorMoves()) return window_->moveWithPointer();
    top_ = twips;
    moveWindow();
}

void Form::setWidth(float twips) {
    width_ = twips;
    if (window_ != nullptr) window_->resize(pixelsFromTwips(width_), pixelsFromTwips(height_));
}

void Form::setHeight(float twips) {
    height_ = twips;
    if (window_ != nullptr) window_->resize(pixelsFromTwips(width_), pixelsFromTwips(height_));
}

Control* Form::find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (name == control->layout().name) return control.get();
    }
    return nullptr;
}

Control& Form::control(std::string_view name) const {
    Control* control = find(name);
    if (control == nullptr) missing(*this, "control", name);
    return *control;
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
