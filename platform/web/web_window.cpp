// A window as an element of the page at its place, in front of the others when shown. On a desktop's page it
// stands at its own size; on a touch screen, or where it does not fit, at the largest scale that fits the
// page: a window worked by hand (one that takes keys) up to a few times its size, one only looked at (the
// splash, the about window) never larger than its own. The program places and moves it in its own pixels.

#include <algorithm>
#include <cmath>

#include "platform/form.h"
#include "platform/twips.h"
#include "platform/web/web_backend.h"
#include "platform/window_state.h"

extern "C" {
void zolt_listen(int number, int isField);
void zolt_page_area(double* area);
}

namespace zolt {

namespace {

// The finest pictures the page carries are drawn at six times their size; a window is never shown larger
// than they are sharp, nor more than three times its size.
constexpr double kFinestPictures = 6;
constexpr double kLargestScale = 3;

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

std::string px(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3fpx", value);
    return text;
}

}  // namespace

PageArea pageArea() {
    double area[6] = {};
    zolt_page_area(area);
    return {area[0], area[1], area[2], area[3], area[4] != 0, area[5] > 0 ? area[5] : 1};
}

WebWindow::WebWindow(Form& form)
    : form_(form),
      element_(document().call<val>("createElement", std::string("div"))),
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
    place_ = {0, 0, pixelsFromTwips(form.width()), pixelsFromTwips(form.height())};
    takeScale();
    if (layout.picture != nullptr) {
        background_ = document().call<val>("createElement", std::string("img"));
        background_.set("className", "zolt-background");
        background_.set("alt", "");
        // When the window's picture is painted (the browser's element timing reports it).
        background_.call<void>("setAttribute", std::string("elementtiming"), std::string(layout.name));
        showPictureIn(background_, Picture::fromResource(layout.picture), devicePixels());
        element_.call<void>("appendChild", background_);
    }
    screenElement().call<void>("appendChild", element_);
    zolt_listen(number_, 0);
}

WebWindow::~WebWindow() {
    unregisterElement(number_);
    element_.call<void>("remove");
}

// At its own size on a desktop's page where it fits; else the largest scale that fits, within its limits.
void WebWindow::takeScale() {
    const PageArea page = pageArea();
    const double width = std::max(1.0, double(place_.width)), height = std::max(1.0, double(place_.height));
    const double fitting = std::min(page.width / width, page.height / height);
    if (!page.touch && fitting >= 1) {
        scale_ = 1;
    } else {
        const bool workedByHand = form_.firstTabStop() != nullptr;
        const double largest =
            workedByHand ? std::min(kLargestScale, kFinestPictures / page.devicePixelRatio) : 1.0;
        scale_ = std::max(0.1, std::min(fitting, std::max(1.0, largest)));
    }
    devicePixels_ = scale_ * page.devicePixelRatio;
    val style = element_["style"];
    if (scale_ == 1) {
        style.call<void>("removeProperty", std::string("transform"));
    } else {
        style.set("transformOrigin", "0 0");
        style.set("transform", "scale(" + std::to_string(scale_) + ")");
    }
}

void WebWindow::applyPlace() {
    val style = element_["style"];
    style.set("left", px(place_.x * scale_));
    style.set("top", px(place_.y * scale_));
    style.set("width", px(place_.width));
    style.set("height", px(place_.height));
}

// The page where the window may stand, in the window's own pixels.
PixelRect WebWindow::availableArea(const PixelRect&) const {
    const PageArea page = pageArea();
    const auto inside = [this](double css) { return int(std::ceil(css / scale_)); };
    const int left = inside(page.left), top = inside(page.top);
    return {left, top, int(std::floor((page.left + page.width) / scale_)) - left,
            int(std::floor((page.top + page.height) / scale_)) - top};
}

void WebWindow::setGeometry(const PixelRect& place) {
    place_ = place;
    applyPlace();
}

bool WebWindow::move(int x, int y) {
    place_.x = x;
    place_.y = y;
    applyPlace();
    return true;
}

// A window made smaller or larger (the strip window's hide and more) takes the scale that fits its new
// size; the core then keeps it on the page.
void WebWindow::resize(int width, int height) {
    place_.width = width;
    place_.height = height;
    takeScale();
    applyPlace();
}

// A window shown comes up in front of the others; the first takes the place of the splash the page painted
// before the program had started.
void WebWindow::show() {
    static int front = 1;
    val style = element_["style"];
    style.set("display", "block");
    style.set("zIndex", std::to_string(++front));
    val first = document().call<val>("getElementById", std::string("zolt-first"));
    if (!first.isNull()) first.call<void>("remove");
}

// A window the page shows scaled, or on a touch screen, could not be reached again off the page.
bool WebWindow::keepsOnScreen() const {
    return scale_ != 1 || pageArea().touch;
}

// The page turned or resized: the window takes the scale that fits it now, and its pictures the set that
// scale needs; the core then places it within the page again.
void WebWindow::screenChanged() {
    takeScale();
    applyPlace();
    if (!background_.isNull())
        showPictureIn(background_, Picture::fromResource(form_.layout().picture), devicePixels());
    for (const auto& control : form_.controls()) {
        if (auto* native = nativeOf<WebControl>(*control)) native->showPicture();
    }
}

std::unique_ptr<NativeControl> WebWindow::createControl(Control& control) {
    return std::make_unique<WebControl>(control, *this);
}

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<WebWindow>(form);
}

}  // namespace zolt
