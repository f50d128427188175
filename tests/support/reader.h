#pragma once
// The accessibility table (accessibility_rows.h) read on one system: a driver reads each window as a
// screen reader reads it, through the system's own accessibility interface, and works its elements by their
// default actions; the runner compares what it read with the table. Pointer and keys go through the
// system's behaviour driver.

#include <string>
#include <vector>

#include "tests/support/accessibility_rows.h"
#include "tests/support/behaviour.h"

namespace zolt::testing {

class ReaderDriver {
public:
    virtual ~ReaderDriver() = default;
    // The window's name, and its elements as "role name" in order (roles as the table names them).
    virtual std::string caption(Form& window) = 0;
    virtual std::vector<std::string> elements(Form& window) = 0;
    // The value the display (计算结果) reads.
    virtual std::string value(Form& window) = 0;
    // Which of focusable, focused, readonly and pressed the element named so has, in that order.
    virtual std::vector<std::string> states(Form& window, const std::string& name) = 0;
    virtual bool hasAction(Form& window, const std::string& name) = 0;
    // The element's default action, as a reader asks for it; returns once what it does has run.
    virtual bool act(Form& window, const std::string& name) = 0;
};

// Reaches the window on a fresh program and reads it; empty when it reads as the table says.
std::string readWindow(const AccessibleWindowRow& row, Program& program, BehaviourDriver& driver,
                       ReaderDriver& reader);
// Runs the row on a fresh program; empty when everything read as the row says.
std::string runReader(const AccessibilityRow& row, Program& program, BehaviourDriver& driver,
                      ReaderDriver& reader);

}  // namespace zolt::testing
