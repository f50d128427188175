#include <deque>
#include <functional>
#include <utility>

#include "platform/backend.h"

// What runs once the current event's handlers have returned (the end-of-program check, a screen reader's
// click), in the order asked for; the toolkit only wakes the program once for each.

namespace zolt {

namespace {

std::deque<std::function<void()>>& waiting() {
    static std::deque<std::function<void()>> functions;
    return functions;
}

}  // namespace

void runLater(std::function<void()> function) {
    waiting().push_back(std::move(function));
    wakeSoon();
}

void runWaiting() {
    if (waiting().empty()) return;
    const std::function<void()> function = std::move(waiting().front());
    waiting().pop_front();
    function();
}

}  // namespace zolt
