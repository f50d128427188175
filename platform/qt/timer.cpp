#include "platform/timer.h"

#include "platform/qt/widgets.h"

namespace zolt {

NativeTimer::NativeTimer(Timer& timer, QWidget* window) : QTimer(window) {
    // Qt's default timers may fire up to 5 % late; a window's timer keeps its interval.
    setTimerType(Qt::PreciseTimer);
    setObjectName(QString::fromUtf8(timer.layout().name));
    connect(this, &QTimer::timeout, this, [&timer] { timer.fire(); });
}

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
    if (interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace zolt
