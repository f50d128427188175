#include "platform/form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/delivery.h"
#include "platform/input_calls.h"
#include "platform/ports.h"
#include "platform/twips.h"
#include "platform/window_state.h"

// A window's life, its place on the screen and its controls, the same on every toolkit: the toolkit only
// makes, places and draws the native parts and reports what happens to them.

namespace zolt {

namespace {

int loadedForms = 0;

// Every window object, for what concerns them all (the screen changing).
std::vector<Form*>& allForms() {
    static std::vector<Form*> forms;
    return forms;
}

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

// A control as its layout has it, before its native part is made.
void resetFromLayout(Control& control) {
    const ControlLayout& layout = control.layout();
    if (auto* box = dynamic_cast<PictureBox*>(&control))
        box->setPicture(Picture::fromResource(layout.picture));
    if (auto* label = dynamic_cast<Label*>(&control))
        label->setForeColor(layout.foreColor.value_or(Color{0, 0, 0}));
    if (auto* box = dynamic_cast<TextBox*>(&control)) box->setText(layout.text != nullptr ? layout.text : "");
}

// The place nearest to where the window stands (or is laid out) where it is wholly on the screen's
// available area: its top left corner there when it is larger. Left and Top follow a place that moved.
PixelRect placeOnScreen(WindowState& state) {
    const PixelRect wanted{pixelsFromTwips(state.left), pixelsFromTwips(state.top),
                           pixelsFromTwips(state.width), pixelsFromTwips(state.height)};
    PixelRect place = wanted;
    if (!state.native->compositorMoves()) {
        const PixelRect area = state.native->availableArea(wanted);
        place.x = std::max(area.x, std::min(wanted.x, area.x + area.width - wanted.width));
        place.y = std::max(area.y, std::min(wanted.y, area.y + area.height - wanted.height));
    }
    if (place.x != wanted.x) state.left = twipsFromPixels(place.x);
    if (place.y != wanted.y) state.top = twipsFromPixels(place.y);
    return place;
}

void moveWindow(WindowState& state) {
    if (state.native == nullptr) return;
    if (state.native->keepsOnScreen()) placeOnScreen(state);
    const std::pair<int, int> place{pixelsFromTwips(state.left), pixelsFromTwips(state.top)};
    state.moving = true;
    const bool done = state.native->move(place.first, place.second);
    state.moving = false;
    if (done) return;
    constexpr std::size_t kRemembered = 32;
    if (state.requested.size() == kRemembered) state.requested.erase(state.requested.begin());
    state.requested.push_back(place);
}

// A window kept on the screen stays there when it grows.
void resizeWindow(WindowState& state) {
    if (state.native == nullptr) return;
    state.native->resize(pixelsFromTwips(state.width), pixelsFromTwips(state.height));
    if (state.native->keepsOnScreen()) moveWindow(state);
}

}  // namespace

Form::Form(const FormLayout& layout) : layout_(layout), state_(std::make_unique<WindowState>()) {
    for (const ControlLayout& control : layout.controls) {
        switch (control.kind) {
            case ControlKind::PictureBox:
                controls_.push_back(std::make_unique<PictureBox>(*this, control));
                break;
            case ControlKind::Label: controls_.push_back(std::make_unique<Label>(*this, control)); break;
            case ControlKind::TextBox: controls_.push_back(std::make_unique<TextBox>(*this, control)); break;
            case ControlKind::Timer: timers_.push_back(std::make_unique<Timer>(*this, control)); break;
        }
    }
    // A pressed face that the layout names and the window lacks is a fault of the layout: found at once.
    for (PictureBox* key : pictureBoxes()) {
        const char* face = key->layout().pressedFace;
        if (face != nullptr && dynamic_cast<PictureBox*>(find(face)) == nullptr)
            missing(*this, "picture box", face);
    }
    allForms().push_back(this);
}

Form::~Form() {
    std::erase(allForms(), this);
    if (!isLoaded()) return;
    windowUnloaded(*this);
    state_->controls.clear();
    state_->native.reset();
    --loadedForms;
}

int Form::loadedCount() {
    return loadedForms;
}

bool Form::isLoaded() const {
    return state_->native != nullptr;
}

void Form::load() {
    if (isLoaded()) return;
    WindowState& state = *state_;
    state.left = static_cast<float>(layout_.left);
    state.top = static_cast<float>(layout_.top);
    state.width = static_cast<float>(layout_.width);
    state.height = static_cast<float>(layout_.height);
    state.currentX = state.currentY = 0;
    state.focus = nullptr;
    ++state.loads;
    for (auto& control : controls_) resetFromLayout(*control);

    // The window counts as loaded from its native part on: whatever its making reports finds it loaded.
    state.native = createNativeWindow(*this);
    ++loadedForms;
    state.native->setGeometry(placeOnScreen(state));
    state.controls.resize(layout_.controls.size());
    for (auto& control : controls_) {
        const auto row = std::size_t(&control->layout() - layout_.controls.data());
        state.controls[row] = state.native->createControl(*control);
    }
    // Timers only start: they tick when the program is next woken, never inside a load.
    for (auto& timer : timers_) timer->setInterval(timer->layout().interval);
    onLoad();
}

void Form::show() {
    load();
    if (!isLoaded()) return;  // the load step unloaded it again
    state_->native->show();
    if (TextBox* first = firstTabStop()) first->setFocus();
}

void Form::unload() {
    if (!isLoaded()) return;
    WindowState& state = *state_;
    // From here on the window counts as unloaded: late reports of its native parts reach no handler.
    ++state.loads;
    windowUnloaded(*this);
    const std::unique_ptr<NativeWindow> window = std::move(state.native);
    state.requested.clear();
    state.controls.clear();
    state.focus = nullptr;
    --loadedForms;
    if (loadedForms == 0) checkLastWindowLater();
}

float Form::left() const {
    return state_->left;
}
float Form::top() const {
    return state_->top;
}
float Form::width() const {
    return state_->width;
}
float Form::height() const {
    return state_->height;
}
float Form::currentX() const {
    return state_->currentX;
}
void Form::setCurrentX(float twips) {
    state_->currentX = twips;
}
float Form::currentY() const {
    return state_->currentY;
}
void Form::setCurrentY(float twips) {
    state_->currentY = twips;
}

// No program places its own window where the compositor moves windows, nor learns where it stands: a move
// while a button is held (a drag) becomes the compositor's own move; Left and Top stay as they were.
void Form::setLeft(float twips) {
    if (isLoaded() && state_->native->compositorMoves()) return state_->native->moveWithPointer();
    state_->left = twips;
    moveWindow(*state_);
}

void Form::setTop(float twips) {
    if (isLoaded() && state_->native->compositorMoves()) return state_->native->moveWithPointer();
    state_->top = twips;
    moveWindow(*state_);
}

void Form::setWidth(float twips) {
    state_->width = twips;
    resizeWindow(*state_);
}

void Form::setHeight(float twips) {
    state_->height = twips;
    resizeWindow(*state_);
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

// What the system reports of the windows.

void inputWindowMoved(Form& form, int x, int y) {
    WindowState& state = form.state();
    if (state.moving || !form.isLoaded()) return;  // the toolkit's own note of the request being made
    const auto report = std::find(state.requested.begin(), state.requested.end(), std::pair{x, y});
    if (report != state.requested.end()) {
        // The window system has carried out our requests up to this one. Only the last request is where the
        // window stays: an earlier one is a step it has already left (a drag), but the last may come after a
        // report of where the window stood before it, which must not be where it is taken to stand.
        const bool last = report + 1 == state.requested.end();
        state.requested.erase(state.requested.begin(), report + 1);
        if (!last) return;
    }
    if (x != pixelsFromTwips(state.left)) state.left = twipsFromPixels(x);
    if (y != pixelsFromTwips(state.top)) state.top = twipsFromPixels(y);
}

void inputWindowClosed(Form& form) {
    form.unload();
}

// Every loaded window stays wholly on the screen's available area, moved just enough where it no longer is.
void inputScreenChanged() {
    const std::vector<Form*> forms = allForms();  // a move reports back, and could unload nothing, but safe
    for (Form* form : forms) {
        WindowState& state = form->state();
        if (!form->isLoaded()) continue;
        state.native->screenChanged();
        if (!form->isLoaded()) continue;
        const float left = state.left, top = state.top;
        placeOnScreen(state);
        if (state.left != left || state.top != top) moveWindow(state);
    }
}

}  // namespace zolt
