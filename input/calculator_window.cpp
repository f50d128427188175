/*
 * Connects a window's display field to its calculator: each change of the field applies the
 * display rule, and a load empties the field before the calculator's load step.
 */
#include "calculator_window.h"

namespace zolt {

CalculatorWindow::CalculatorWindow(WindowKind kind, MessageSink& messages)
    : kind_(kind), field_(displayLimit(kind)), calculator_(field_, messages) {
    field_.onChange = [this] { applyDisplayRule(field_, calculator_.state()); };
}

void CalculatorWindow::load() {
    field_.reset();
    calculator_.formLoad();
}

}  // namespace zolt
