#pragma once
// The behaviour rows, compiled to steps (behaviour_steps.h), run against one back end's windows: a thin
// driver moves the pointer, types the keys and moves the test's clock as the steps say, and reads back what
// the screen shows; the runner compares it, and the program's own state, with what the steps expect.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "tests/support/behaviour_steps.h"
#include "ui/program.h"

namespace zolt::testing {

struct ScreenPlace {
    int x, y, width, height;
};

// Does on one back end what a step says, as a user (and the test's clock) would.
class BehaviourDriver {
public:
    virtual ~BehaviourDriver() = default;
    // The test's clock moves on: the timers due meanwhile tick.
    virtual void advance(int milliseconds) = 0;
    // Waits until the window is on the screen; false when it did not come.
    virtual bool waitShown(Form& window) = 0;
    // The pointer at a point of the window, in pixels from its top left corner as it stands now; buttons
    // as MouseButton, on a move those held.
    virtual void press(Form& window, int x, int y, int button) = 0;
    virtual void moveTo(Form& window, int x, int y, int buttons) = 0;
    virtual void release(Form& window, int x, int y, int button) = 0;
    virtual void type(Form& window, std::string_view keys) = 0;
    // What the display field shows on the screen.
    virtual std::string display(Form& window) = 0;
    // Where the window stands on the screen and its size, in pixels.
    virtual ScreenPlace place(Form& window) = 0;
    // What reached outside since the last call.
    virtual std::vector<std::string> takeOutside() = 0;
};

// Does one step and checks what it expects; empty when it behaved, otherwise what went wrong.
std::string runStep(const BehaviourStep& step, Program& program, BehaviourDriver& driver);

// The window of that name.
Form& windowNamed(Program& program, std::string_view name);

// Runs the row on a fresh program; empty when it behaved, otherwise what went wrong first.
std::string runBehaviour(const CompiledRow& row, Program& program, BehaviourDriver& driver, bool onWindows);

// The row's name as a test name: letters, digits and underscores.
std::string rowName(std::string_view name);

}  // namespace zolt::testing
