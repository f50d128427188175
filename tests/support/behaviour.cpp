/*
 * Carries out compiled behaviour steps on a Program through a BehaviourDriver. runStep turns each
 * step kind into either a driver action or a check, and returns empty text when the step passes or
 * a message when it fails. runBehaviour runs a row's steps in order and stops at the first
 * failure, which it tags with the step's source text and kind. It then compares what reached
 * outside with the row's expectation. The same program and driver serve every step of a row, so
 * each step sees the state that the earlier ones left.
 */
#include "tests/support/behaviour.h"

#include <cstdio>

#include "platform/twips.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt::testing {

namespace {

using Kind = BehaviourStep::Kind;

// Writes the colour as six upper-case hex digits, RRGGBB, the form that colour steps expect: red
// 255, green 128, blue 0 gives "FF8000". The buffer holds the six digits and the terminator.
std::string hex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

// The text starts as "{", of size 1, so the first line gets no separator and each later one gets
// ", ". For example, {"a", "b"}; an empty list gives "{}".
std::string joined(const std::vector<std::string>& lines) {
    std::string text = "{";
    for (const std::string& line : lines) text += (text.size() > 1 ? ", \"" : "\"") + line + "\"";
    return text + "}";
}

}  // namespace

// Any other name, including "Frmmain" and "start", falls through to the main window.
Form& windowNamed(Program& program, std::string_view name) {
    if (name == "Frmhead") return program.head();
    if (name == "jjjm") return program.simple();
    if (name == "Frmabout") return program.about();
    return program.main();
}

// The compiler stamps each step with the window that was in front, so the form is looked up per
// step before the kind is dispatched.
std::string runStep(const BehaviourStep& step, Program& program, BehaviourDriver& driver) {
    Form& window = windowNamed(program, step.window);
    switch (step.kind) {
        case Kind::Start: program.start(); return {};
        case Kind::Press: driver.press(window, step.x, step.y, step.button); return {};
        case Kind::Move: driver.moveTo(window, step.x, step.y, step.button); return {};
        case Kind::Release: driver.release(window, step.x, step.y, step.button); return {};
        case Kind::Type: driver.type(window, step.text); return {};
        case Kind::Advance: driver.advance(step.milliseconds); return {};
        case Kind::Shown:
            if (!window.isLoaded() || !driver.waitShown(window)) return step.window + " is not shown";
            return {};
        case Kind::Unloaded: return window.isLoaded() ? step.window + " is loaded" : "";
        case Kind::Display: {
            // Both what the driver reads off the screen and the text held by the "sr" text box
            // must equal the expected text.
            const std::string shown = driver.display(window);
            const std::string held = window.textBox(TextBoxName{"sr"}).text();
            if (shown == step.text && held == step.text) return {};
            return "the display shows \"" + shown + "\" and holds \"" + held + "\"";
        }
        case Kind::At:
        // At compares the driver's x and y with step.x and step.y; Size compares width and height
        // with the same two fields. At also requires the form's Left and Top to equal those pixels
        // converted to twips.
        case Kind::Size: {
            const ScreenPlace place = driver.place(window);
            const bool at = step.kind == Kind::At;
            const std::string stands = "the window stands at " + std::to_string(place.x) + "," +
                                       std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
                                       std::to_string(place.height);
            if ((at ? place.x : place.width) != step.x || (at ? place.y : place.height) != step.y)
                return stands;
            if (at && (window.left() != twipsFromPixels(step.x) || window.top() != twipsFromPixels(step.y)))
                return "Left and Top are " + std::to_string(window.left()) + ", " +
                       std::to_string(window.top());
            return {};
        }
        case Kind::Picture:
            if (window.pictureBox(PictureName{step.control.c_str()}).picture() ==
                Picture::fromResource(step.text.c_str()))
                return {};
            return step.control + " does not show " + step.text;
        case Kind::Colour: {
            const std::string has = hex(window.label(LabelName{step.control.c_str()}).foreColor());
            return has == step.text ? "" : step.control + " is " + has;
        }
        // Reader steps only appear when a caller compiled with reader verbs, and this runner
        // reports them as failures.
        case Kind::Reader: return "a screen reader's step outside the accessibility table's runner";
        case Kind::NothingOutside: {
            // Taking the outside list empties it, so the comparison at the end of the row only
            // sees what came after this step.
            const std::vector<std::string> outside = driver.takeOutside();
            return outside.empty() ? "" : "outside: " + joined(outside);
        }
    }
    return "no such step";
}

std::string runBehaviour(const CompiledRow& row, Program& program, BehaviourDriver& driver, bool onWindows) {
    for (const BehaviourStep& step : row.steps) {
        const std::string failure = runStep(step, program, driver);
        if (!failure.empty()) return "at \"" + step.source + "\" (" + kindName(step.kind) + "): " + failure;
    }
    // The compiler has already turned the "same" marker into a copy of the row's outside list.
    const std::vector<std::string>& expected = onWindows ? row.outsideOnWindows : row.outside;
    const std::vector<std::string> outside = driver.takeOutside();
    if (outside != expected) return "outside: " + joined(outside) + ", not " + joined(expected);
    return {};
}

// Each run of other characters becomes a single underscore, with none at the start and the
// trailing ones removed. For example, "a chain, clicked" becomes "a_chain_clicked". Bytes of
// non-ASCII text count as other characters.
std::string rowName(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letter)
            plain += c;
        else if (!plain.empty() && plain.back() != '_')
            plain += '_';
    }
    while (!plain.empty() && plain.back() == '_') plain.pop_back();
    return plain;
}

}  // namespace zolt::testing
