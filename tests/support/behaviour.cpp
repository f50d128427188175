#include "tests/support/behaviour.h"

#include <cstdio>
#include <sstream>

#include "platform/twips.h"
#include "tests/support/layout_points.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt::testing {

namespace {

Form& windowNamed(Program& program, std::string_view name) {
    if (name == "Frmhead") return program.head();
    if (name == "jjjm") return program.simple();
    if (name == "Frmabout") return program.about();
    return program.main();
}

std::string unescaped(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'b')) {
            out += text[++i] == 'r' ? '\r' : '\b';
        } else {
            out += text[i];
        }
    }
    return out;
}

// A point of the window's own background, as the window stands now.
bool backgroundPoint(const Form& form, int& x, int& y) {
    return testing::backgroundPoint(form.layout(), pixelsFromTwips(form.width()),
                                    pixelsFromTwips(form.height()), x, y);
}

std::string hex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text = "{";
    for (const std::string& line : lines) text += (text.size() > 1 ? ", \"" : "\"") + line + "\"";
    return text + "}";
}

}  // namespace

std::string runBehaviour(const BehaviourRow& row, Program& program, BehaviourDriver& driver, bool onWindows) {
    Form* window = nullptr;
    if (std::string_view(row.window) == "start") {
        program.start();
        window = &program.head();
    } else {
        window = &windowNamed(program, row.window);
        if (!driver.show(*window))
            return std::string(row.window) + " did not come with the focus in its display";
    }
    for (const std::string& step : row.steps) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        const auto fail = [&](const std::string& what) { return "at \"" + step + "\": " + what; };
        const auto centre = [&](const Control& control, int& x, int& y) {
            const ControlLayout& l = control.layout();
            x = pixelsFromTwips(l.left) + pixelsFromTwips(l.width) / 2;
            y = pixelsFromTwips(l.top) + pixelsFromTwips(l.height) / 2;
        };
        if (verb == "click" || verb == "press" || verb == "release") {
            std::string name, how;
            words >> name >> how;
            const int button = how == "right" ? kRightButton : how == "middle" ? kMiddleButton : kLeftButton;
            int x = 0, y = 0;
            centre(window->control(name), x, y);
            if (verb != "release") driver.press(*window, x, y, button);
            if (verb != "press" && how == "elsewhere") {
                if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
                driver.moveTo(*window, x, y);
            }
            if (verb != "press") driver.release(*window, x, y, button);
        } else if (verb == "move") {
            std::string what;
            int dx = 0, dy = 0, x = 0, y = 0;
            words >> what >> dx >> dy;
            if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
            driver.moveTo(*window, x, y);
            driver.moveTo(*window, x + dx, y + dy);
        } else if (verb == "drag") {
            std::string what, button;
            int dx = 0, dy = 0, x = 0, y = 0;
            words >> what >> dx >> dy >> button;
            if (what == "background") {
                if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
            } else {
                centre(window->control(what), x, y);
            }
            const int held = button == "right"    ? kRightButton
                             : button == "middle" ? kMiddleButton
                                                  : kLeftButton;
            driver.press(*window, x, y, held);
            driver.moveTo(*window, x + dx / 2, y + dy / 2);
            // From the grabbed point of the window as it now stands: the pointer ends where it was grabbed.
            driver.moveTo(*window, x + dx - dx / 2, y + dy - dy / 2);
            driver.release(*window, x, y, held);
        } else if (verb == "type") {
            driver.type(*window, unescaped(step.substr(5)));
        } else if (verb == "display") {
            const std::string expected = step.size() > 8 ? step.substr(8) : "";
            const std::string shown = driver.display(*window);
            const std::string held = window->textBox(TextBoxName{"sr"}).text();
            if (shown != expected || held != expected)
                return fail("the display shows \"" + shown + "\" and holds \"" + held + "\"");
        } else if (verb == "on") {
            std::string name;
            words >> name;
            window = &windowNamed(program, name);
            if (!window->isLoaded() || !driver.waitShown(*window)) return fail(name + " is not shown");
        } else if (verb == "unloaded") {
            std::string name;
            words >> name;
            if (windowNamed(program, name).isLoaded()) return fail(name + " is loaded");
        } else if (verb == "at" || verb == "size") {
            int a = 0, b = 0;
            words >> a >> b;
            const ScreenPlace place = driver.place(*window);
            const bool at = verb == "at";
            if ((at ? place.x : place.width) != a || (at ? place.y : place.height) != b)
                return fail("the window stands at " + std::to_string(place.x) + "," +
                            std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
                            std::to_string(place.height));
            if (at && (window->left() != twipsFromPixels(a) || window->top() != twipsFromPixels(b)))
                return fail("Left and Top are " + std::to_string(window->left()) + ", " +
                            std::to_string(window->top()));
        } else if (verb == "shows") {
            std::string key, face;
            words >> key >> face;
            const Picture expected =
                Picture::fromResource(window->pictureBox(PictureName{face.c_str()}).layout().picture);
            if (!(window->pictureBox(PictureName{key.c_str()}).picture() == expected))
                return fail(key + " does not show the face of " + face);
        } else if (verb == "colour") {
            std::string name, colour;
            words >> name >> colour;
            const std::string has = hex(window->label(LabelName{name.c_str()}).foreColor());
            if (has != colour) return fail(name + " is " + has);
        } else if (verb == "fire") {
            std::string name;
            words >> name;
            window->timer(TimerName{name.c_str()}).fire();
        } else if (step == "nothing outside") {
            const std::vector<std::string> outside = driver.takeOutside();
            if (!outside.empty()) return fail("outside: " + joined(outside));
        } else {
            return fail("no such step");
        }
    }
    const bool otherwise =
        onWindows && !(row.outsideOnWindows.size() == 1 && row.outsideOnWindows[0] == "same");
    const std::vector<std::string>& expected = otherwise ? row.outsideOnWindows : row.outside;
    const std::vector<std::string> outside = driver.takeOutside();
    if (outside != expected) return "outside: " + joined(outside) + ", not " + joined(expected);
    return {};
}

std::string rowName(const BehaviourRow& row) {
    std::string name;
    for (const char c : std::string_view(row.name)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace zolt::testing
