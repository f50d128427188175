/*
 * Runs the accessibility table on a program: each row is compiled into behaviour steps and walked
 * in order, Reader steps going to the reader driver against the window the latest Shown step
 * named, all others to runStep. Each step yields an empty string or a failure message, and the
 * walk stops at the first failure, prefixed with that step's source text. readWindow first reaches
 * its window this way, then compares caption and elements.
 */
#include "tests/support/reader.h"

#include <sstream>

namespace zolt::testing {

namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    // Words join with ", " inside braces: {focusable, focused} for those two, {} for none.
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return "{" + text + "}";
}

// What went wrong at a reader's step, or nothing.
std::string readerStep(const std::string& step, Form& window, ReaderDriver& reader) {
    std::istringstream words(step);
    std::string verb, name;
    // The first two words are the verb and the element's name; the rest, if any, is what the step
    // expects.
    words >> verb >> name;
    if (verb == "act") return reader.act(window, name) ? "" : "the default action failed";
    if (verb == "action") {
        std::string expected;
        words >> expected;
        // Anything but "yes" expects no default action.
        return reader.hasAction(window, name) == (expected == "yes") ? ""
                                                                     : "the default action is not as said";
    }
    if (verb == "states") {
        std::vector<std::string> expected;
        for (std::string state; words >> state;) expected.push_back(state);
        const std::vector<std::string> has = reader.states(window, name);
        return has == expected ? "" : name + " has the states " + joined(has);
    }
    if (verb == "value") {
        // Everything after "value " (six characters) is the expected reading, spaces kept: "value
        // 3.5" expects "3.5"; a bare "value" expects an empty one.
        const std::string expected = step.size() > 6 ? step.substr(6) : "";
        const std::string has = reader.value(window);
        return has == expected ? "" : "the display reads \"" + has + "\"";
    }
    return "no such step";
}

std::string run(const CompiledRow& compiled, Program& program, BehaviourDriver& driver,
                ReaderDriver& reader) {
    // Steps before any Shown step read Frmhead, the window the start step reaches.
    std::string window = "Frmhead";
    for (const BehaviourStep& step : compiled.steps) {
        // The window switches before the Shown step itself runs, so a Reader step right after it
        // acts on the new window.
        if (step.kind == BehaviourStep::Kind::Shown) window = step.window;
        const std::string failure = step.kind == BehaviourStep::Kind::Reader
                                        ? readerStep(step.text, windowNamed(program, window), reader)
                                        : runStep(step, program, driver);
        if (!failure.empty()) return "at \"" + step.source + "\": " + failure;
    }
    return {};
}

}  // namespace

std::string readWindow(const AccessibleWindowRow& row, Program& program, BehaviourDriver& driver,
                       ReaderDriver& reader) {
    // Frmhead is reached by the start step itself; any other window is reached from the start as
    // the compiler routes it.
    const std::string start = std::string(row.window) == "Frmhead" ? "start" : row.window;
    const std::vector<std::string> steps{"on " + std::string(row.window)};
    const std::string failure = run(compileRow(row.window, start, steps, {}), program, driver, reader);
    if (!failure.empty()) return failure;
    Form& window = windowNamed(program, row.window);
    const std::string caption = reader.caption(window);
    if (caption != row.caption) return "the window is called \"" + caption + "\"";
    const std::vector<std::string> elements = reader.elements(window);
    if (elements != row.elements) return "the window holds " + joined(elements);
    return {};
}

std::string runReader(const AccessibilityRow& row, Program& program, BehaviourDriver& driver,
                      ReaderDriver& reader) {
    return run(compileRow(row.name, row.window, row.steps, {"act", "action", "states", "value"}), program,
               driver, reader);
}

}  // namespace zolt::testing
