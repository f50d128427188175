// What the page's events report, through web_library.js: each element by its number, its reports passed to
// the layer's core as they come; and what the program holds of its windows, for tests and debugging.

#include <emscripten.h>

#include <cstdio>
#include <map>
#include <string_view>

#include "platform/accessibility.h"
#include "platform/input_calls.h"
#include "platform/twips.h"
#include "platform/web/web_backend.h"
#include "platform/window_state.h"

namespace zolt {

namespace {

struct Element {
    Form* form;
    Control* control;  // null for the window itself
};

std::map<int, Element>& elements() {
    static std::map<int, Element> made;
    return made;
}
int nextNumber = 1;

const Element* elementNumbered(int number) {
    const auto found = elements().find(number);
    return found != elements().end() ? &found->second : nullptr;
}

// The window and its controls outlive their elements: a report may unload the window and remove them.
MouseTarget* targetNumbered(int number) {
    const Element* element = elementNumbered(number);
    if (element == nullptr) return nullptr;
    if (element->control != nullptr) return element->control;
    return element->form;
}

TextBox* boxNumbered(int number) {
    const Element* element = elementNumbered(number);
    return element != nullptr ? dynamic_cast<TextBox*>(element->control) : nullptr;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

int registerElement(Form& form, Control* control) {
    const int number = nextNumber++;
    elements()[number] = {&form, control};
    return number;
}

void unregisterElement(int number) {
    elements().erase(number);
}

void defaultActionOn(int number) {
    const Element* element = elementNumbered(number);
    if (element != nullptr && element->control != nullptr) doDefaultAction(*element->control);
}

}  // namespace zolt

extern "C" {

// kind: 0 a press, 1 a move, 2 a release.
EMSCRIPTEN_KEEPALIVE void zolt_pointer(int number, int kind, int button, int shift, double x, double y) {
    zolt::MouseTarget* target = zolt::targetNumbered(number);
    if (target == nullptr) return;
    if (kind == 0) zolt::inputPointerPressed(*target, button, shift, x, y);
    if (kind == 1) zolt::inputPointerMoved(*target, button, shift, x, y);
    if (kind == 2) zolt::inputPointerReleased(*target, button, shift, x, y);
}

EMSCRIPTEN_KEEPALIVE void zolt_pointer_lost() {
    zolt::inputPointerLost();
}

EMSCRIPTEN_KEEPALIVE void zolt_key(int number, int code, int keypadDecimal) {
    if (zolt::TextBox* box = zolt::boxNumbered(number))
        zolt::inputKeyTyped(*box, char16_t(code), keypadDecimal != 0);
}

EMSCRIPTEN_KEEPALIVE void zolt_focus_gained(int number) {
    if (zolt::TextBox* box = zolt::boxNumbered(number)) zolt::inputFocusGained(*box);
}

EMSCRIPTEN_KEEPALIVE void zolt_focus_lost(int number, int withinWindow) {
    if (zolt::TextBox* box = zolt::boxNumbered(number)) zolt::inputFocusLost(*box, withinWindow != 0);
}

EMSCRIPTEN_KEEPALIVE void zolt_activated(int number) {
    if (const zolt::Element* element = zolt::elementNumbered(number))
        zolt::inputWindowActivated(*element->form);
}

EMSCRIPTEN_KEEPALIVE void zolt_screen_changed() {
    zolt::inputScreenChanged();
}

EMSCRIPTEN_KEEPALIVE void zolt_wake() {
    zolt::inputWake();
}

EMSCRIPTEN_KEEPALIVE void zolt_default_action(int number) {
    zolt::defaultActionOn(number);
}

// Each loaded window as the program holds it, as JSON: its name, Left and Top in pixels, and its display's
// text where it has one. Reads only, so that it may be asked while the program waits for a message box.
EMSCRIPTEN_KEEPALIVE const char* zolt_inspect() {
    static std::string json;
    json = "[";
    for (const auto& [number, element] : zolt::elements()) {
        if (element.control != nullptr) continue;
        const zolt::Form& form = *element.form;
        json += (json.size() > 1 ? ", {" : "{") + std::string("\"name\": ") + zolt::quoted(form.name()) +
                ", \"left\": " + zolt::number(double(form.left()) / zolt::kTwipsPerPixel) +
                ", \"top\": " + zolt::number(double(form.top()) / zolt::kTwipsPerPixel) +
                ", \"width\": " + zolt::number(double(form.width()) / zolt::kTwipsPerPixel) +
                ", \"height\": " + zolt::number(double(form.height()) / zolt::kTwipsPerPixel);
        if (const auto* window = zolt::nativeOf<zolt::WebWindow>(form))
            json += ", \"scale\": " + zolt::number(window->scale());
        if (const zolt::TextBox* display = form.firstTabStop())
            json += ", \"display\": " + zolt::quoted(display->text());
        json += "}";
    }
    json += "]";
    return json.c_str();
}

}  // extern "C"
