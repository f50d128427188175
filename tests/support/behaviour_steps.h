#pragma once
// The behaviour rows (behaviour_rows.h) compiled to plain steps: every control named and every place
// resolved from the layouts, so that a driver of any back end (C++ or the page's JavaScript) only does what
// a step says and compares what it reads with the value the step carries.

#include <ostream>
#include <string>
#include <vector>

namespace zolt::testing {

struct BehaviourStep {
    enum class Kind {
        Start,           // the program from its splash
        Press,           // the pointer pressed at (x, y) of the window, with `button`
        Move,            // the pointer moved to (x, y), with `button` held (0: none)
        Release,         // the pointer released at (x, y)
        Type,            // `text` typed, \r as Enter, \b as Backspace
        Advance,         // the test's clock moved on by `milliseconds`
        Shown,           // the window is loaded and shown, in front; the steps after act on it
        Unloaded,        // the window is not loaded
        Display,         // its display shows `text`
        At,              // it stands at (x, y)
        Size,            // it is (x, y) pixels large
        Picture,         // `control` shows the picture at the resource path `text`
        Colour,          // the label `control` has the text colour `text` (RRGGBB)
        NothingOutside,  // nothing has reached outside the windows so far
        Reader,          // a screen reader's step of the accessibility table, `text` as written there
    };
    Kind kind;
    std::string window = {};  // the window acted on or looked at
    int x = 0, y = 0;         // pixels from the window's top left corner as it stands at the step
    int button = 0;
    int milliseconds = 0;
    std::string control = {};
    std::string text = {};
    std::string source = {};  // the row's own step this came from, for a failure's message
};

struct CompiledRow {
    std::string name;
    std::vector<BehaviourStep> steps;
    std::vector<std::string> outside;           // what reached outside, at the end
    std::vector<std::string> outsideOnWindows;  // the same, where Windows differs
};

const std::vector<CompiledRow>& compiledRows();

// A row by its name, where a test framework prints it.
inline void PrintTo(const CompiledRow& row, std::ostream* out) {
    *out << row.name;
}

// Another table's row compiled the same way: reached from the program's start as `window` is, its steps
// those of the behaviour rows; the verbs in `readerVerbs` become Reader steps, left to that table's runner.
CompiledRow compileRow(const std::string& name, const std::string& window,
                       const std::vector<std::string>& steps, const std::vector<std::string>& readerVerbs);
const char* kindName(BehaviourStep::Kind kind);

}  // namespace zolt::testing
