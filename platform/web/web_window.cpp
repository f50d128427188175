// A window as an element of the page at its place in CSS pixels, its timers and the page's events reported
// to the core.

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/accessibility.h"
#include "platform/twips.h"
#include "platform/web/web_backend.h"

extern "C" {
void zolt_listen(int number, int isField);
void zolt_wake_at(double milliseconds);
void zolt_soon();
}

namespace zolt {

namespace {

struct Element {
    MouseTarget* target;
    TextBox* box;
    Control* control;
};
std::map<int, Element>& elements() {
    static std::map<int, Element> made;
    return made;
}
int nextNumber = 1;

val document() {
    return val::global("document");
}

val screenElement() {
    val screen = document().call<val>("getElementById", std::string("screen"));
    if (screen.isNull()) {
        screen = document().call<val>("createElement", std::string("div"));
        screen.set("id", "screen");
        document()["body"].call<void>("appendChild", screen);
    }
    return screen;
}

std::string px(int value) {
    return std::to_string(value) + "px";
}

// The timers of the loaded windows, fired by the program when they fall due.
struct Due {
    Form* form;
    std::size_t index;
    int interval;
    double at;
    bool running;
};
std::vector<Due*>& timers() {
    static std::vector<Due*> all;
    return all;
}

class WebTimer final : public NativeTimer {
public:
    WebTimer(Form& form, std::size_t index) : due_{&form, index, 0, 0, false} { timers().push_back(&due_); }
    ~WebTimer() override { std::erase(timers(), &due_); }
    void start(int milliseconds) override {
        due_.interval = milliseconds;
        due_.at = emscripten_get_now() + milliseconds;
        due_.running = true;
        fireDueTimers();
    }
    void stop() override { due_.running = false; }

private:
    Due due_;
};

}  // namespace

// One at a time, in the order they fall due: a tick may unload windows.
void fireDueTimers() {
    for (;;) {
        const double now = emscripten_get_now();
        Due* next = nullptr;
        for (Due* due : timers()) {
            if (due->running && due->at <= now && (next == nullptr || due->at < next->at)) next = due;
        }
        if (next == nullptr) break;
        next->at += next->interval;
        if (next->at < now) next->at = now + next->interval;
        Form& form = *next->form;
        const std::size_t index = next->index;
        form.timerElapsed(index);
    }
    double soonest = -1;
    for (const Due* due : timers()) {
        if (due->running && (soonest < 0 || due->at < soonest)) soonest = due->at;
    }
    zolt_wake_at(soonest < 0 ? -1 : std::max(0.0, soonest - emscripten_get_now()));
}

int registerElement(MouseTarget& target, TextBox* box, Control* control) {
    const int number = nextNumber++;
    elements()[number] = {&target, box, control};
    return number;
}

void unregisterElement(int number) {
    elements().erase(number);
}

WebWindow::WebWindow(Form& form)
    : form_(form),
      element_(document().call<val>("createElement", std::string("div"))),
      number_(registerElement(form, nullptr, nullptr)) {
    const FormLayout& layout = form.layout();
    element_.set("id", "zolt-" + std::to_string(number_));
    element_.set("className", "zolt-window");
    element_.call<void>("setAttribute", std::string("data-name"), std::string(layout.name));
    element_.call<void>("setAttribute", std::string("role"), std::string("group"));
    element_.call<void>("setAttribute", std::string("aria-label"), std::string(layout.caption));
    val style = element_["style"];
    style.set("display", "none");
    if (layout.backColor) style.set("backgroundColor", cssColour(*layout.backColor));
    if (layout.picture != nullptr) {
        val image = document().call<val>("createElement", std::string("img"));
        image.set("className", "zolt-background");
        image.set("alt", "");
        // When the window's picture is painted (the browser's element timing reports it).
        image.call<void>("setAttribute", std::string("elementtiming"), std::string(layout.name));
        showPictureIn(image, Picture::fromResource(layout.picture));
        element_.call<void>("appendChild", image);
    }
    screenElement().call<void>("appendChild", element_);
    zolt_listen(number_, 0);
}

WebWindow::~WebWindow() {
    unregisterElement(number_);
    element_.call<void>("remove");
}

// The page where windows may stand: what the browser shows of it.
PixelRect WebWindow::availableArea(const PixelRect&) const {
    val window = val::global("window");
    return {0, 0, window["innerWidth"].as<int>(), window["innerHeight"].as<int>()};
}

void WebWindow::setGeometry(const PixelRect& place) {
    val style = element_["style"];
    style.set("left", px(place.x));
    style.set("top", px(place.y));
    style.set("width", px(place.width));
    style.set("height", px(place.height));
}

bool WebWindow::move(int x, int y) {
    val style = element_["style"];
    style.set("left", px(x));
    style.set("top", px(y));
    return true;
}

void WebWindow::resize(int width, int height) {
    val style = element_["style"];
    style.set("width", px(width));
    style.set("height", px(height));
}

// A window shown comes up in front of the others.
void WebWindow::show() {
    static int front = 1;
    val style = element_["style"];
    style.set("display", "block");
    style.set("zIndex", std::to_string(++front));
}

std::unique_ptr<NativeControl> WebWindow::createControl(Control& control) {
    return std::make_unique<WebControl>(control, element_);
}

std::unique_ptr<NativeTimer> WebWindow::createTimer(std::size_t index) {
    return std::make_unique<WebTimer>(form_, index);
}

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<WebWindow>(form);
}

void wakeSoon() {
    zolt_soon();
}

}  // namespace zolt

// What the page's events report, through web_library.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zolt_pointer(int number, int kind, int button, int shift, double x, double y) {
    const auto found = zolt::elements().find(number);
    if (found == zolt::elements().end()) return;
    zolt::MouseTarget& target = *found->second.target;
    if (kind == 0) target.pointerPressed(button, shift, x, y);
    if (kind == 1) target.pointerMoved(button, shift, x, y);
    if (kind == 2) target.pointerReleased(button, shift, x, y);
}

EMSCRIPTEN_KEEPALIVE void zolt_key(int number, int code, int keypadDecimal) {
    const auto found = zolt::elements().find(number);
    if (found != zolt::elements().end() && found->second.box != nullptr)
        found->second.box->typed(char16_t(code), keypadDecimal != 0);
}

EMSCRIPTEN_KEEPALIVE void zolt_focus_lost(int number) {
    const auto found = zolt::elements().find(number);
    if (found != zolt::elements().end() && found->second.box != nullptr) found->second.box->focusLost();
}

EMSCRIPTEN_KEEPALIVE void zolt_default_action(int number) {
    const auto found = zolt::elements().find(number);
    if (found != zolt::elements().end() && found->second.control != nullptr)
        zolt::doDefaultAction(*found->second.control);
}

EMSCRIPTEN_KEEPALIVE void zolt_timers() {
    zolt::fireDueTimers();
}

EMSCRIPTEN_KEEPALIVE void zolt_run_later() {
    zolt::runWaiting();
}

}  // extern "C"
