#pragma once
// The behaviour rows (behaviour_rows.h) run against a toolkit's windows: a driver per toolkit moves the
// pointer and types the keys as a user would; everything else here reads the program's own state.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "tests/support/behaviour_rows.h"
#include "ui/program.h"

namespace zolt::testing {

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
