#include "platform/timer.h"

#include "platform/backend.h"

namespace zolt {

Timer::Timer(const ControlLayout& layout) : layout_(layout) {}
Timer::~Timer() = default;

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void Timer::fire() {
    if (native_ != nullptr) onTimer();
}

void Timer::restart() {
    if (native_ == nullptr) return;
    if (interval_ > 0) {
        native_->start(interval_);
    } else {
        native_->stop();
    }
}

}  // namespace zolt
