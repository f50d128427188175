#pragma once
// The time the windows' timers run on. Tests take it into their own hands: while a ManualClock lives, the
// layer's time moves only when the test moves it, and the timers tick then, never on the wall clock.

namespace zolt {

class ManualClock {
public:
    ManualClock();  // from the layer's time now
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Moves the time on: every timer due meanwhile ticks at its own time, in the order they fall due, and
    // what waits for a handler to return runs after it.
    void advance(int milliseconds);
};

}  // namespace zolt
