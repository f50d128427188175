// The controls as elements of their window: picture boxes showing their picture unscaled and clipped,
// labels on a transparent background, and the display as a read-only field that keeps the focus; each
// with the role and name screen readers are told.

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/picture_data.h"
#include "platform/twips.h"
#include "platform/web/web_backend.h"

extern "C" void zolt_listen(int number, int isField);

namespace zolt {

namespace {

val document() {
    return val::global("document");
}

val create(const char* tag) {
    return document().call<val>("createElement", std::string(tag));
}

std::string px(int value) {
    return std::to_string(value) + "px";
}

const char* roleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Button: return "button";
        case AccessibleRole::Link: return "link";
        case AccessibleRole::Graphic: return "img";
        case AccessibleRole::Display:
        case AccessibleRole::Text: return nullptr;
    }
    return nullptr;
}

val elementFor(const Control& control) {
    switch (control.layout().kind) {
        case ControlKind::TextBox: {
            val field = create("input");
            field.set("type", "text");
            field.set("readOnly", true);
            field.set("spellcheck", false);
            field.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
            // A finger on the display never brings up the on-screen keyboard; a keyboard's keys still type.
            field.call<void>("setAttribute", std::string("inputmode"), std::string("none"));
            return field;
        }
        default: return create("div");
    }
}

}  // namespace

std::string cssColour(Color colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

void applyFont(val element, const FontLayout* font) {
    val style = element["style"];
    style.set("fontFamily", "\"" + familyFor(font != nullptr ? font->family : nullptr) + "\"");
    const Resources* resources = installedResources();
    const double points =
        font != nullptr ? font->points : (resources != nullptr ? resources->defaultPoints : 9);
    style.set("fontSize", std::to_string(points) + "pt");
    if (font == nullptr) return;
    style.set("fontWeight", std::to_string(font->weight));
    if (font->italic) style.set("fontStyle", "italic");
    if (font->underline) style.set("textDecoration", "underline");
}

namespace {

// The pictures drawn finer than at twice the size, beside the page: the same names under their own folder.
struct FinerSet {
    double multiple;
    const char* folder;
    const char* extension;
};
constexpr FinerSet kFinerSets[] = {{4, "pictures@4x/", ".webp"}, {6, "pictures@6x/", ".webp"}};
constexpr char kPlainFolder[] = "pictures/";

// The picture for a screen of that many device pixels to the program's pixel, as an image's source set of
// one: the file of the coarsest set at least as fine (or of the finest there is), and how many times its
// size it was drawn, which the browser divides its size by.
std::string pictureSource(const PictureData& picture, double devicePixels) {
    const auto& plain = static_cast<const WebPicture&>(picture.plain());
    if (devicePixels <= 1) return plain.address + " 1x";
    const auto& sharp = static_cast<const WebPicture&>(picture.forScale(2.0));
    const std::string sharpSource = sharp.address + " " + std::to_string(sharp.scale) + "x";
    if (devicePixels <= sharp.scale || !plain.address.starts_with(kPlainFolder)) return sharpSource;
    const std::string name = plain.address.substr(sizeof kPlainFolder - 1);
    const std::string stem = name.substr(0, name.rfind('.'));
    for (const FinerSet& set : kFinerSets) {
        if (devicePixels <= set.multiple || &set == &std::end(kFinerSets)[-1])
            return set.folder + stem + set.extension + " " + std::to_string(int(set.multiple)) + "x";
    }
    return sharpSource;
}

}  // namespace

// The file beside the page, from the set the screen needs, at the picture's own size; the picture's name
// stays on the element.
void showPictureIn(val image, const Picture& picture, double devicePixels) {
    if (picture.data() == nullptr) {
        image["style"].set("display", "none");
        image.call<void>("removeAttribute", std::string("src"));
        image.call<void>("removeAttribute", std::string("srcset"));
        image.call<void>("removeAttribute", std::string("data-picture"));
        return;
    }
    const auto& plain = static_cast<const WebPicture&>(picture.data()->plain());
    image["style"].set("display", "block");
    image.call<void>("setAttribute", std::string("data-picture"), ":/" + plain.address);
    const std::string source = pictureSource(*picture.data(), devicePixels);
    // Only the one source: a src beside it would stand as a candidate drawn at its size, and the browser
    // would choose by its own device pixels alone, not knowing the window's scale.
    const val shown = image.call<val>("getAttribute", std::string("srcset"));
    if (shown.isString() && shown.as<std::string>() == source) return;
    image.set("srcset", source);
}

WebControl::WebControl(Control& control, WebWindow& window)
    : control_(control), window_(window), element_(elementFor(control)) {
    const ControlLayout& layout = control.layout();
    auto* box = dynamic_cast<TextBox*>(&control);
    number_ = registerElement(control.form(), &control);
    element_.set("id", "zolt-" + std::to_string(number_));
    element_.set("className",
                 std::string("zolt-control zolt-") + (layout.kind == ControlKind::PictureBox ? "picture"
                                                      : layout.kind == ControlKind::Label    ? "label"
                                                                                             : "display"));
    element_.call<void>("setAttribute", std::string("data-name"), std::string(layout.name));
    val style = element_["style"];
    style.set("left", px(pixelsFromTwips(layout.left)));
    style.set("top", px(pixelsFromTwips(layout.top)));
    style.set("width", px(pixelsFromTwips(layout.width)));
    style.set("height", px(pixelsFromTwips(layout.height)));
    if (layout.border == Border::Single)
        element_["classList"].call<void>("add", std::string("zolt-bordered"));
    if (layout.toolTip != nullptr) element_.set("title", layout.toolTip);
    if (layout.foreColor) style.set("color", cssColour(*layout.foreColor));
    if (layout.backColor) style.set("backgroundColor", cssColour(*layout.backColor));
    applyFont(element_, layout.font);

    // What a screen reader is told, from the window's table.
    const AccessibleControl description = accessibleOf(control);
    if (description.hidden) {
        element_.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    } else {
        if (const char* role = roleOf(description.role))
            element_.call<void>("setAttribute", std::string("role"), std::string(role));
        element_.call<void>("setAttribute", std::string("aria-label"), description.name);
    }

    switch (layout.kind) {
        case ControlKind::PictureBox:
            image_ = create("img");
            image_.set("alt", "");
            image_.set("draggable", false);
            element_.call<void>("appendChild", image_);
            showPicture();
            break;
        case ControlKind::Label:
            element_.set("textContent", std::string(static_cast<Label&>(control).caption()));
            break;
        case ControlKind::TextBox: {
            if (layout.textBox != nullptr) {
                const TextAlign align = layout.textBox->alignment;
                style.set("textAlign", align == TextAlign::Right    ? "right"
                                       : align == TextAlign::Center ? "center"
                                                                    : "left");
            }
            element_.set("value", box->text());
            live_ = create("div");
            live_.set("className", "zolt-live");
            live_.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
            live_.call<void>("setAttribute", std::string("role"), std::string("status"));
            window.element().call<void>("appendChild", live_);
            break;
        }
        case ControlKind::Timer: break;
    }
    window.element().call<void>("appendChild", element_);
    zolt_listen(number_, layout.kind == ControlKind::TextBox ? 1 : 0);
}

WebControl::~WebControl() {
    unregisterElement(number_);
    element_.call<void>("remove");
    if (!live_.isNull()) live_.call<void>("remove");
}

void WebControl::showPicture() {
    if (!image_.isNull())
        showPictureIn(image_, static_cast<PictureBox&>(control_).picture(), window_.devicePixels());
}

void WebControl::refresh() {
    switch (control_.layout().kind) {
        case ControlKind::PictureBox: showPicture(); break;
        case ControlKind::Label:
            element_["style"].set("color", cssColour(static_cast<Label&>(control_).foreColor()));
            break;
        case ControlKind::TextBox: element_.set("value", static_cast<TextBox&>(control_).text()); break;
        case ControlKind::Timer: break;
    }
}

// The display's new text is said through its live region: a field's value changing is not announced by
// itself. A key reads as pressed only while held, a plain button at rest; the browser tells of the focus.
void WebControl::accessibleChanged(AccessibleChange change) {
    if (change == AccessibleChange::Value && !live_.isNull()) {
        live_.set("textContent", static_cast<TextBox&>(control_).text());
    } else if (change == AccessibleChange::State) {
        if (accessibleState(control_).pressed)
            element_.call<void>("setAttribute", std::string("aria-pressed"), std::string("true"));
        else
            element_.call<void>("removeAttribute", std::string("aria-pressed"));
    }
}

void WebControl::setFocus() {
    element_.call<void>("focus");
}

bool WebControl::hasFocus() const {
    return document()["activeElement"] == element_;
}

}  // namespace zolt
