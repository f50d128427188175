#pragma once
// The program's behaviour as a user sees it, in one table of rows that every toolkit's windows must
// follow: each row starts a fresh program on a window, works it with clicks, presses, drags and typed
// keys, and checks what the windows show and what reached outside. A driver per toolkit moves the
// pointer and types the keys as a user would; everything else here reads the program's own state.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "ui/program.h"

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

extern const std::vector<BehaviourRow> kBehaviourRows;

struct ScreenPlace {
    int x, y, width, height;
};

// Moves the pointer and types the keys as a user would, on one toolkit.
class BehaviourDriver {
public:
    virtual ~BehaviourDriver() = default;
    // Shows the window and waits until it is on the screen with the focus in its display.
    virtual bool show(Form& window) = 0;
    // Waits until the window is on the screen; false when it did not come.
    virtual bool waitShown(Form& window) = 0;
    // The pointer at a point of the window, in pixels from its top left corner; buttons as MouseButton.
    virtual void press(Form& window, int x, int y, int button) = 0;
    virtual void moveTo(Form& window, int x, int y) = 0;
    virtual void release(Form& window, int x, int y, int button) = 0;
    virtual void type(Form& window, std::string_view keys) = 0;
    // What the display field shows on the screen.
    virtual std::string display(Form& window) = 0;
    // Where the window stands on the screen and its size, in pixels.
    virtual ScreenPlace place(Form& window) = 0;
    // What reached outside since the last call.
    virtual std::vector<std::string> takeOutside() = 0;
};

// Runs the row on a fresh program; empty when it behaved, otherwise what went wrong first.
std::string runBehaviour(const BehaviourRow& row, Program& program, BehaviourDriver& driver, bool onWindows);

// The row's name as a test name: letters, digits and underscores.
std::string rowName(const BehaviourRow& row);

}  // namespace zolt::testing
