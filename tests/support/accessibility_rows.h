#pragma once
// What a screen reader finds and hears on every system, in one table that a driver per system reads
// through that system's own accessibility interface (Qt's, MSAA's IAccessible on Windows, Chromium's tree
// in the page). Plain data, read by the C++ runners and, as JSON, by the browser's.

#include <ostream>
#include <string>
#include <vector>

namespace zolt::testing {

// A window as a reader finds it: its name (the window's caption), then each element it holds in the
// layout's order, as "role name", the holders no one sees left out. Roles: button, link, text (a caption
// read as text), field (the display), graphic.
struct AccessibleWindowRow {
    const char* window;
    const char* caption;
    std::vector<std::string> elements;
};
const std::vector<AccessibleWindowRow>& accessibleWindows();

// A reader's session on a window, reached as the behaviour rows reach it (the program started, the splash
// over, the window opened as a user opens it). Steps, each "verb arguments":
//   act NAME                  the reader's default action on the element NAME; what it does runs
//   action NAME yes|no        whether the element has a default action
//   states NAME [S...]        the element has exactly these of: focusable focused readonly pressed
//   value TEXT                the display (计算结果) reads TEXT as its value
//   press CONTROL | release CONTROL   a person's press and release at the control's middle
//   type KEYS                 typed keys; \r is Enter
//   on WINDOW                 WINDOW is shown now; the steps after read it
struct AccessibilityRow {
    const char* name;
    const char* window;
    std::vector<std::string> steps;
};
const std::vector<AccessibilityRow>& accessibilityRows();

// A row by its name, where a test framework prints it.
inline void PrintTo(const AccessibleWindowRow& row, std::ostream* out) {
    *out << row.window;
}
inline void PrintTo(const AccessibilityRow& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace zolt::testing
