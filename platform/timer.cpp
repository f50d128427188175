#include "platform/timer.h"

#include "platform/native.h"

namespace zolt {

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

bool Timer::isRunning() const {
    return timer_ != nullptr && nativeTimerRunning(*timer_);
}

void Timer::fire() {
    if (timer_ != nullptr) onTimer();
}

void Timer::restart() {
    if (timer_ == nullptr) return;
    if (interval_ > 0) {
        startNativeTimer(*timer_, interval_);
    } else {
        stopNativeTimer(*timer_);
    }
}

}  // namespace zolt
