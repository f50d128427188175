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
    void operator()(Args... args) const {
        for (std::size_t i = 0; i < handlers_.size(); ++i) handlers_[i](args...);
    }

    bool empty() const { return handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace zolt
