#pragma once
// A window's timer: runs while its window is loaded, on the layer's clock, and stops when the window is
// unloaded; every load starts it again from the layout.

#include <string_view>

#include "platform/event.h"
#include "platform/layout.h"

namespace zolt {

class Form;

class Timer {
public:
    Timer(Form& form, const ControlLayout& layout);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::string_view name() const { return layout_.name; }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    int interval() const { return interval_; }  // milliseconds; 0 stops the timer
    // Starts the interval afresh while the window is loaded.
    void setInterval(int milliseconds);
    bool isRunning() const;

    Event<> onTimer;

private:
    Form& form_;
    const ControlLayout& layout_;
    int interval_ = 0;
};

}  // namespace zolt
