#pragma once
// A window's timer: runs while its window is loaded and stops with the window's on-screen part.

#include <memory>
#include <string_view>

#include "platform/event.h"
#include "platform/layout.h"

namespace zolt {

class NativeTimer;

class Timer {
public:
    explicit Timer(const ControlLayout& layout);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::string_view name() const { return layout_.name; }
    const ControlLayout& layout() const { return layout_; }
    int interval() const { return interval_; }  // milliseconds; 0 stops the timer
    void setInterval(int milliseconds);
    bool isRunning() const { return native_ != nullptr && interval_ > 0; }

    // A tick now, as when the interval has passed; nothing while the window is not loaded.
    void fire();

    Event<> onTimer;

private:
    friend class Form;
    void restart();

    const ControlLayout& layout_;
    int interval_ = 0;
    std::unique_ptr<NativeTimer> native_;  // while the window is loaded
};

}  // namespace zolt
