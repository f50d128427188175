// Prints the behaviour rows (tests/support/behaviour_rows.h) as JSON for the browser's runner, with the
// intervals of the windows' timers from their layouts, which the runner moves the page's clock by.

#include <cstdio>
#include <string>

#include "assets/layouts.h"
#include "tests/support/behaviour_rows.h"

namespace {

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

std::string list(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (const std::string& line : lines) out += (out.size() > 1 ? ", " : "") + quoted(line);
    return out + "]";
}

}  // namespace

int main() {
    using namespace zolt;
    std::printf("{\"rows\": [\n");
    const auto& rows = testing::behaviourRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const testing::BehaviourRow& row = rows[i];
        std::printf("  {\"name\": %s, \"window\": %s, \"steps\": %s, \"outside\": %s}%s\n",
                    quoted(row.name).c_str(), quoted(row.window).c_str(), list(row.steps).c_str(),
                    list(row.outside).c_str(), i + 1 < rows.size() ? "," : "");
    }
    std::printf("], \"timers\": {");
    const char* comma = "";
    for (const FormLayout* form : {&frmheadLayout, &frmmainLayout, &jjjmLayout, &frmaboutLayout}) {
        for (const ControlLayout& control : form->controls) {
            if (control.kind != ControlKind::Timer) continue;
            std::printf("%s\"%s.%s\": %d", comma, form->name, control.name, control.interval);
            comma = ", ";
        }
    }
    std::printf("}}\n");
    return 0;
}
