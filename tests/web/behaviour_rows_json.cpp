// Prints the behaviour rows and the accessibility table, compiled to steps (tests/support/behaviour_steps.h),
// as JSON for the browser's runner: it does what each step says and compares what the page and the
// program then hold with the values the steps carry.

#include <cstdio>
#include <string>

#include "tests/support/accessibility_rows.h"
#include "tests/support/behaviour_steps.h"

namespace {

using namespace zolt::testing;

// Wraps the text in double quotes and escapes only the quote, the backslash, CR, backspace and
// newline; every other byte is copied as it is, so a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\b': out += "\\b"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// A separator goes in only once out holds more than the opening bracket, so {"a", "b"} gives ["a",
// "b"] and an empty list gives [].
std::string list(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (const std::string& line : lines) out += (out.size() > 1 ? ", " : "") + quoted(line);
    return out + "]";
}

std::string steps(const std::vector<BehaviourStep>& compiled) {
    std::string out = "[";
    for (const BehaviourStep& step : compiled) {
        // Each step becomes one object on its own indented line, using the same separator test;
        // the number fields are written with std::to_string.
        out += std::string(out.size() > 1 ? ",\n     " : "") + "{\"kind\": " + quoted(kindName(step.kind)) +
               ", \"window\": " + quoted(step.window) + ", \"x\": " + std::to_string(step.x) +
               ", \"y\": " + std::to_string(step.y) + ", \"button\": " + std::to_string(step.button) +
               ", \"milliseconds\": " + std::to_string(step.milliseconds) +
               ", \"control\": " + quoted(step.control) + ", \"text\": " + quoted(step.text) +
               ", \"source\": " + quoted(step.source) + "}";
    }
    return out + "]";
}

}  // namespace

int main() {
    // Prints one JSON object with three arrays: rows, accessibleWindows and readerRows. Each
    // element ends in a comma unless it is the last one (i + 1 < size).
    std::printf("{\"rows\": [\n");
    const auto& rows = compiledRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::printf("  {\"name\": %s, \"outside\": %s,\n   \"steps\": %s}%s\n", quoted(rows[i].name).c_str(),
                    list(rows[i].outside).c_str(), steps(rows[i].steps).c_str(),
                    i + 1 < rows.size() ? "," : "");
    }
    std::printf("],\n\"accessibleWindows\": [\n");
    const auto& windows = accessibleWindows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::string window = windows[i].window;
        // Each accessible window is reached by a row made of the single step "on <window>";
        // Frmhead is compiled with "start" as its window, and every other window with its own
        // name.
        const CompiledRow reach =
            compileRow(window, window == "Frmhead" ? "start" : window, {"on " + window}, {});
        std::printf("  {\"name\": %s, \"caption\": %s, \"elements\": %s,\n   \"steps\": %s}%s\n",
                    quoted(window).c_str(), quoted(windows[i].caption).c_str(),
                    list(windows[i].elements).c_str(), steps(reach.steps).c_str(),
                    i + 1 < windows.size() ? "," : "");
    }
    std::printf("],\n\"readerRows\": [\n");
    const auto& readers = accessibilityRows();
    for (std::size_t i = 0; i < readers.size(); ++i) {
        // Reader rows go through the same compileRow, passed the four names act, action, states
        // and value; only the name and the compiled steps are printed.
        const CompiledRow row = compileRow(readers[i].name, readers[i].window, readers[i].steps,
                                           {"act", "action", "states", "value"});
        std::printf("  {\"name\": %s,\n   \"steps\": %s}%s\n", quoted(row.name).c_str(),
                    steps(row.steps).c_str(), i + 1 < readers.size() ? "," : "");
    }
    std::printf("]}\n");
    return 0;
}
