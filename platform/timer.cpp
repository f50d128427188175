#include "platform/timer.h"

#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/delivery.h"
#include "platform/form.h"

// The timers of every loaded window in one queue, on the layer's clock: a back end only wakes the program
// when the earliest falls due.

namespace zolt {

namespace {

struct Scheduled {
    Timer* timer;
    double due;
};

std::vector<Scheduled>& queue() {
    static std::vector<Scheduled> scheduled;
    return scheduled;
}

void unschedule(const Timer& timer) {
    std::erase_if(queue(), [&timer](const Scheduled& entry) { return entry.timer == &timer; });
}

}  // namespace

Timer::Timer(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}

Timer::~Timer() {
    unschedule(*this);
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    schedule(*this);
}

bool Timer::isRunning() const {
    return isScheduled(*this);
}

void schedule(Timer& timer) {
    unschedule(timer);
    if (timer.form().isLoaded() && timer.interval() > 0)
        queue().push_back({&timer, now() + timer.interval()});
    armWakeUp();
}

bool isScheduled(const Timer& timer) {
    return std::any_of(queue().begin(), queue().end(),
                       [&timer](const Scheduled& entry) { return entry.timer == &timer; });
}

void stopTimersOf(const Form& form) {
    std::erase_if(queue(), [&form](const Scheduled& entry) { return &entry.timer->form() == &form; });
    armWakeUp();
}

std::optional<double> nextTimerDue() {
    std::optional<double> next;
    for (const Scheduled& entry : queue()) {
        if (!next || entry.due < *next) next = entry.due;
    }
    return next;
}

// One at a time, the earliest first, looked for afresh after every tick: a tick may stop other timers,
// unload their windows or load others. A timer that fell behind ticks once and keeps its interval from now.
void tickDueTimers() {
    for (;;) {
        const double time = now();
        auto next = queue().end();
        for (auto it = queue().begin(); it != queue().end(); ++it) {
            if (it->due <= time && (next == queue().end() || it->due < next->due)) next = it;
        }
        if (next == queue().end()) break;
        Timer& timer = *next->timer;
        next->due += timer.interval();
        if (next->due <= time) next->due = time + timer.interval();
        timer.onTimer();
        runWaiting();
    }
    armWakeUp();
}

void armWakeUp() {
    if (onManualClock()) return;  // the test moves the time and ticks the timers itself
    const std::optional<double> next = nextTimerDue();
    nativeWakeAfter(next ? std::max(0.0, *next - now()) : -1.0);
}

}  // namespace zolt
