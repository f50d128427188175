/*
 * Turns behaviour rows into BehaviourStep lists that the runner executes. A Compiler follows the
 * window in front as the row's "on" steps name it: it resolves control names to pixel points
 * through that window's layout, and it stamps every step with that window and with the source text
 * it came from. Each row is first prefixed with the steps that start the program from the splash
 * and reach the row's window. Unknown windows, controls or verbs abort the process while
 * compiling. compiledRows caches every behaviour row, and compileRow serves callers that add their
 * own reader verbs.
 */
#include "tests/support/behaviour_steps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

#include "assets/layouts.h"
#include "platform/mouse.h"
#include "platform/twips.h"
#include "tests/support/behaviour_rows.h"
#include "tests/support/layout_points.h"

namespace zolt::testing {

namespace {

using Kind = BehaviourStep::Kind;

// The four layouts are searched by name; a name that is not found prints it and aborts, so a
// misspelt window stops the run before any test starts.
const FormLayout& layoutNamed(std::string_view name) {
    for (const FormLayout* layout : {&frmheadLayout, &frmmainLayout, &jjjmLayout, &frmaboutLayout}) {
        if (name == layout->name) return *layout;
    }
    std::fprintf(stderr, "no window named %.*s\n", int(name.size()), name.data());
    std::abort();
}

// Searches the window's controls by name; a missing control aborts in the same way, naming both
// the window and the control.
const ControlLayout& controlNamed(const FormLayout& layout, std::string_view name) {
    for (const ControlLayout& control : layout.controls) {
        if (name == control.name) return control;
    }
    std::fprintf(stderr, "%s has no control named %.*s\n", layout.name, int(name.size()), name.data());
    std::abort();
}

// Only backslash-r and backslash-b become Enter and Backspace. A backslash followed by anything
// else, or one at the very end, is kept as it is.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'b'))
            out += text[++i] == 'r' ? '\r' : '\b';
        else
            out += text[i];
    }
    return out;
}

// Anything else, including an empty word or "elsewhere", means the left button.
int buttonNamed(const std::string& word) {
    return word == "right" ? kRightButton : word == "middle" ? kMiddleButton : kLeftButton;
}

// Builds the steps of one row, the window in front followed as the row names it.
class Compiler {
public:
    Compiler(const std::string& name, std::vector<std::string> readerVerbs)
        : readerVerbs_(std::move(readerVerbs)) {
        compiled_.name = name;
    }

    // reach() comes first, so every row's steps begin after the program has started and its start
    // window is in front.
    CompiledRow run(const std::string& window, const std::vector<std::string>& steps) {
        reach(window);
        for (const std::string& step : steps) {
            source_ = step;
            compile(step);
        }
        return compiled_;
    }

    CompiledRow run(const BehaviourRow& row) {
        compiled_.outside = row.outside;
        // A single "same" entry means Windows expects exactly what the other systems expect.
        compiled_.outsideOnWindows = row.outsideOnWindows.size() == 1 && row.outsideOnWindows[0] == "same"
                                         ? row.outside
                                         : row.outsideOnWindows;
        return run(row.window, row.steps);
    }

private:
    // The window and source are set here rather than by callers, so every step carries the window
    // in front and the row text it came from.
    void add(BehaviourStep step) {
        step.window = window_;
        step.source = source_;
        compiled_.steps.push_back(std::move(step));
    }
    // Switching the window in front also adds a Shown check, so later steps only run once that
    // window is on the screen.
    void on(const std::string& window) {
        window_ = window;
        add({.kind = Kind::Shown});
    }
    void click(const char* control) {
        int x = 0, y = 0;
        centre(control, x, y);
        add({.kind = Kind::Press, .x = x, .y = y, .button = kLeftButton});
        add({.kind = Kind::Release, .x = x, .y = y, .button = kLeftButton});
    }

    // Every row starts the program as a user does, from its splash, and goes to its window from there.
    void reach(const std::string& window) {
        // Failures in these setup steps report "start on WINDOW". The splash's Timer1 interval is
        // read while window_ is still "Frmhead", before on("Frmmain") changes it. A "start" row
        // stops right after Start, so it checks the splash itself.
        source_ = "start on " + window;
        window_ = "Frmhead";
        add({.kind = Kind::Start});
        if (window == "start") return;
        add({.kind = Kind::Shown});
        add({.kind = Kind::Advance, .milliseconds = timerInterval("Timer1")});
        on("Frmmain");
        if (window == "jjjm") {
            add({.kind = Kind::Type, .text = "m"});
            on("jjjm");
        } else if (window == "Frmabout") {
            click("Labelabout");
            on("Frmabout");
        }
    }

    int timerInterval(std::string_view name) const {
        return controlNamed(layoutNamed(window_), name).interval;
    }

    // The control's left, top, width and height are each converted to pixels before halving. For
    // example, left 10 px and width 31 px give 10 + 15 = 25.
    void centre(std::string_view name, int& x, int& y) const {
        const ControlLayout& control = controlNamed(layoutNamed(window_), name);
        x = pixelsFromTwips(control.left) + pixelsFromTwips(control.width) / 2;
        y = pixelsFromTwips(control.top) + pixelsFromTwips(control.height) / 2;
    }

    // A point of the window's own background, at its laid-out size.
    void background(int& x, int& y) const {
        const FormLayout& layout = layoutNamed(window_);
        // The point is searched for at the laid-out size, not at the size the window has on the
        // screen.
        if (!backgroundPoint(layout, pixelsFromTwips(layout.width), pixelsFromTwips(layout.height), x, y)) {
            std::fprintf(stderr, "%s has no background of its own\n", layout.name);
            std::abort();
        }
    }

    void compile(const std::string& step) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        // Reader verbs are checked before any behaviour verb, so a listed verb becomes a Reader
        // step carrying the whole step text, even when it shares a name with a behaviour verb.
        if (std::find(readerVerbs_.begin(), readerVerbs_.end(), verb) != readerVerbs_.end()) {
            add({.kind = Kind::Reader, .text = step});
        } else if (verb == "click" || verb == "press" || verb == "release") {
            std::string name, how;
            words >> name >> how;
            const int button = buttonNamed(how);
            int x = 0, y = 0;
            centre(name, x, y);
            // "press" only presses and "release" only releases, both at the control's centre. With
            // "elsewhere", the pointer first moves, with the same button held, to the window's
            // background point, and the release happens there.
            if (verb != "release") add({.kind = Kind::Press, .x = x, .y = y, .button = button});
            if (verb == "press") return;
            if (how == "elsewhere") {
                background(x, y);
                add({.kind = Kind::Move, .x = x, .y = y, .button = button});
            }
            add({.kind = Kind::Release, .x = x, .y = y, .button = button});
        } else if (verb == "drag" || verb == "move") {
            std::string what, how;
            int dx = 0, dy = 0, x = 0, y = 0;
            // A missing fourth word leaves how empty, which means the left button.
            words >> what >> dx >> dy >> how;
            if (what == "background")
                background(x, y);
            else
                centre(what, x, y);
            // A drag presses and moves in two halves measured from the grabbed point, because the
            // window follows the pointer. dx -25 gives moves of -12 and then -13, and the release
            // happens back at the grabbed point. A move holds no button, so its second step is at
            // the full offset.
            const int button = verb == "drag" ? buttonNamed(how) : 0;
            if (verb == "move") add({.kind = Kind::Move, .x = x, .y = y});
            if (verb == "drag") add({.kind = Kind::Press, .x = x, .y = y, .button = button});
            // From the grabbed point of the window as it stands after each step: a window dragged follows,
            // and the pointer ends where it grabbed it.
            add({.kind = Kind::Move, .x = x + dx / 2, .y = y + dy / 2, .button = button});
            if (verb == "move") return add({.kind = Kind::Move, .x = x + dx, .y = y + dy});
            add({.kind = Kind::Move, .x = x + dx - dx / 2, .y = y + dy - dy / 2, .button = button});
            add({.kind = Kind::Release, .x = x, .y = y, .button = button});
        } else if (verb == "type") {
            // Skips "type " and keeps everything after it, so "type  " types a single space.
            add({.kind = Kind::Type, .text = unescaped(std::string_view(step).substr(5))});
        } else if (verb == "display") {
            // Skips "display ": "display  15" expects " 15", and a bare "display " expects an
            // empty display.
            add({.kind = Kind::Display, .text = step.size() > 8 ? step.substr(8) : ""});
        } else if (verb == "on") {
            std::string name;
            words >> name;
            on(name);
        } else if (verb == "unloaded") {
            std::string name;
            words >> name;
            // add stamps the window in front; the window is then replaced with the named one, so
            // the check reads that form without changing which window is in front.
            BehaviourStep unloaded{.kind = Kind::Unloaded};
            add(unloaded);
            compiled_.steps.back().window = name;
        } else if (verb == "at" || verb == "size") {
            int a = 0, b = 0;
            words >> a >> b;
            add({.kind = verb == "at" ? Kind::At : Kind::Size, .x = a, .y = b});
        } else if (verb == "shows") {
            std::string key, face;
            words >> key >> face;
            // Looked up only so that an unknown key aborts while compiling. The expected picture
            // is the resource laid out for the face control.
            controlNamed(layoutNamed(window_), key);
            add({.kind = Kind::Picture,
                 .control = key,
                 .text = controlNamed(layoutNamed(window_), face).picture});
        } else if (verb == "colour") {
            std::string name, colour;
            words >> name >> colour;
            controlNamed(layoutNamed(window_), name);
            add({.kind = Kind::Colour, .control = name, .text = colour});
        } else if (verb == "fire") {
            std::string name;
            words >> name;
            // The timer's interval is read from the layout of the window in front, and the clock
            // advances by exactly that much.
            add({.kind = Kind::Advance, .milliseconds = timerInterval(name)});
        } else if (step == "nothing outside") {
            add({.kind = Kind::NothingOutside});
        } else {
            std::fprintf(stderr, "no such step: %s\n", step.c_str());
            std::abort();
        }
    }

    std::vector<std::string> readerVerbs_;
    CompiledRow compiled_;
    std::string window_;
    std::string source_;
};

}  // namespace

// Compiled once, on the first call, with no reader verbs, so every verb in the behaviour rows must
// be a behaviour verb or compiling aborts.
const std::vector<CompiledRow>& compiledRows() {
    static const std::vector<CompiledRow> rows = [] {
        std::vector<CompiledRow> compiled;
        for (const BehaviourRow& row : behaviourRows()) compiled.push_back(Compiler(row.name, {}).run(row));
        return compiled;
    }();
    return rows;
}

// Steps whose verb is in readerVerbs become Reader steps holding their text, and the rest compile
// as in the behaviour rows. The outside lists stay empty.
CompiledRow compileRow(const std::string& name, const std::string& window,
                       const std::vector<std::string>& steps, const std::vector<std::string>& readerVerbs) {
    return Compiler(name, readerVerbs).run(window, steps);
}

// The names runBehaviour puts into its failure messages, next to the step's source text.
const char* kindName(BehaviourStep::Kind kind) {
    switch (kind) {
        case Kind::Start: return "start";
        case Kind::Press: return "press";
        case Kind::Move: return "move";
        case Kind::Release: return "release";
        case Kind::Type: return "type";
        case Kind::Advance: return "advance";
        case Kind::Shown: return "shown";
        case Kind::Unloaded: return "unloaded";
        case Kind::Display: return "display";
        case Kind::At: return "at";
        case Kind::Size: return "size";
        case Kind::Picture: return "picture";
        case Kind::Colour: return "colour";
        case Kind::NothingOutside: return "nothing outside";
        case Kind::Reader: return "reader";
    }
    return "?";
}

}  // namespace zolt::testing
