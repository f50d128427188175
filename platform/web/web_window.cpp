// A window as an element of the page at its place in CSS pixels, in front of the others when shown.

#include "platform/web/web_backend.h"

extern "C" void zolt_listen(int number, int isField);

namespace zolt {

namespace {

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

}  // namespace

WebWindow::WebWindow(Form& form)
    : element_(document().call<val>("createElement", std::string("div"))),
      number_(registerElement(form, nullptr)) {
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

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<WebWindow>(form);
}

}  // namespace zolt
