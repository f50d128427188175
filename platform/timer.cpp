#include "platform/timer.h"

#include <QTimer>
#include <QWidget>

namespace zolt {

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

bool Timer::isRunning() const {
    return timer_ != nullptr && timer_->isActive();
}

void Timer::fire() {
    if (timer_ != nullptr && onTimer) onTimer();
}

void Timer::attach(QWidget* window) {
    interval_ = layout_.interval;
    enabled_ = true;
    // Owned by the window's widget: it goes when the window is unloaded.
    timer_ = new QTimer(window);
    // Qt's default timers may fire up to 5 % late: 75 ms on the splash's 1500.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setObjectName(name());
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
    restart();
}

void Timer::detach() {
    if (timer_ != nullptr) timer_->stop();
    timer_ = nullptr;
}

void Timer::restart() {
    if (timer_ == nullptr) return;
    if (enabled_ && interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace zolt
