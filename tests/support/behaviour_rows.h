#pragma once
// The program's behaviour as a user sees it, in one table of rows that every toolkit's windows must
// follow: each row starts a fresh program on a window, works it with clicks, presses, drags and typed keys,
// and checks what the windows show and what reached outside. Plain data, read by the C++ runner
// (behaviour.h) and, as JSON, by the browser's (tests/web/).

#include <string>
#include <vector>

namespace zolt::testing {

// A row's steps, each "verb arguments":
//   click NAME | press NAME | release NAME       the control of the window in front
//   drag NAME|background DX DY [right|middle]     pressed on it, moved by DX, DY pixels, released
//   type TEXT                                     typed characters; \r is Enter, \b Backspace
//   display TEXT                                  the display of the window in front shows TEXT
//   on WINDOW                                     WINDOW is shown now, in front; the steps act on it
//   unloaded WINDOW                               WINDOW is not loaded
//   at X Y | size W H                             where the window in front stands, in pixels
//   shows NAME FACE                               the key NAME shows the picture laid out for FACE
//   colour NAME RRGGBB                            the label NAME has that text colour
//   fire TIMER                                    the window's timer ticks, as when its interval passed
//   nothing outside                               nothing has reached outside the windows so far
// A row starts on a window shown by itself ("start" runs the program from its splash).
struct BehaviourRow {
    const char* name;
    const char* window;
    std::vector<std::string> steps;
    std::vector<std::string> outside = {};  // what reached outside, at the end
    // Where Windows does it otherwise (a link starts its command line there).
    std::vector<std::string> outsideOnWindows = {"same"};
};

// Made on first use, so that tests may list them while the program's statics are made.
const std::vector<BehaviourRow>& behaviourRows();

}  // namespace zolt::testing
