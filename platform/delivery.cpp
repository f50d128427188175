#include "platform/delivery.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input_calls.h"

// What runs once the current event's handlers have returned (the end-of-program check, a screen reader's
// click, a lost focus) and when the timers tick: the back end only wakes the program, and every wake-up
// runs all that waits and ticks all that is due.

namespace zolt {

namespace {

std::deque<std::function<void()>>& waiting() {
    static std::deque<std::function<void()>> functions;
    return functions;
}

bool manual = false;
double manualTime = 0;

}  // namespace

void runLater(std::function<void()> function) {
    waiting().push_back(std::move(function));
    nativeWakeSoon();
}

// A function may ask for more; they run in the same round, after it.
void runWaiting() {
    while (!waiting().empty()) {
        const std::function<void()> function = std::move(waiting().front());
        waiting().pop_front();
        function();
    }
}

void inputWake() {
    runWaiting();
    tickDueTimers();
}

void windowUnloaded(const Form& form) {
    stopTimersOf(form);
    releaseCaptureOf(form);
}

double now() {
    return manual ? manualTime : nativeNow();
}

bool onManualClock() {
    return manual;
}

// From a whole millisecond, so that the test's steps add up exactly to the timers' due times.
ManualClock::ManualClock() {
    manualTime = std::ceil(nativeNow());
    manual = true;
    nativeWakeAfter(-1);
}

ManualClock::~ManualClock() {
    manual = false;
    armWakeUp();
}

void ManualClock::advance(int milliseconds) {
    const double end = manualTime + milliseconds;
    runWaiting();
    for (std::optional<double> next = nextTimerDue(); next && *next <= end; next = nextTimerDue()) {
        manualTime = std::max(manualTime, *next);
        tickDueTimers();
    }
    manualTime = end;
    runWaiting();
}

}  // namespace zolt
