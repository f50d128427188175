#pragma once
// Linked into every Qt test: a modal box that a test did not ask for fails the test at once with its text,
// rather than waiting for a click that never comes until the run's time is up.

namespace zolt::testing {

// Declares that the running test opens modal boxes itself and answers them.
void expectModalBoxes(bool expected = true);

// Started with every application object; a test never calls it.
void installModalGuard();

}  // namespace zolt::testing
