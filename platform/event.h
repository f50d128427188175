#pragma once
// An event of a window or a control. Handlers are added, never replaced: a key can carry its pressed look
// and its action side by side, and each runs on every event, in the order added.

#include <functional>
#include <utility>
#include <vector>

namespace zolt {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }

    // Runs every handler, also when one of them unloads the window: the others belong to the same event.
    // Each runs from a copy, so that a handler added meanwhile cannot move the one running.
    void operator()(Args... args) const {
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Handler handler = handlers_[i];
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace zolt
