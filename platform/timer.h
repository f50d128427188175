#pragma once
// A window's timer: runs while its window is loaded and dies with the window's on-screen part.

#include <functional>

#include <QString>

#include "platform/layout.h"

class QTimer;
class QWidget;

namespace zolt {

class Form;

class Timer {
public:
    explicit Timer(const ControlLayout& layout) : layout_(layout) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    QString name() const { return QString::fromUtf8(layout_.name); }
    int interval() const { return interval_; }  // milliseconds; 0 stops the timer
    void setInterval(int milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isRunning() const;

    // A tick now, as when the interval has passed; nothing while the window is not loaded.
    void fire();

    std::function<void()> onTimer;

private:
    friend class Form;
    void attach(QWidget* window);
    void detach();
    void restart();

    const ControlLayout& layout_;
    int interval_ = 0;
    bool enabled_ = true;
    QTimer* timer_ = nullptr;
};

}  // namespace zolt
