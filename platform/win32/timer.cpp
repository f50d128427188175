/*
 * Drives a Timer through its NativeTimer, which exists only while the timer's form is loaded;
 * before that, only the interval is kept.
 */
#include "platform/timer.h"

#include "platform/win32/native.h"

namespace zolt {

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

bool Timer::isRunning() const {
    return timer_ != nullptr && timer_->isActive();
}

void Timer::fire() {
    if (timer_ != nullptr) onTimer();
}

void Timer::restart() {
    if (timer_ == nullptr) return;
    // Zero or a negative interval stops the timer instead of starting it.
    if (interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace zolt
