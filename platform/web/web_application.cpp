// The program in the page: its fonts and pictures are files beside it, drawn by the page's stylesheet; the
// browser runs its events and wakes it on a timeout, and the program stays while the page does.

#include <emscripten.h>

#include <cmath>

#include "platform/web/web_backend.h"

extern "C" {
void zolt_start_page();
void zolt_wake_after(double milliseconds);
void zolt_wake_soon();
}

namespace zolt {

namespace {

class WebApplication final : public NativeApplication {
public:
    // main() returns to the browser, which keeps the program and its windows alive and runs their events.
    int run() override {
        emscripten_exit_with_live_runtime();
        return 0;
    }
};

}  // namespace

// The page's own events (its size, its focus) are listened to from the start, before the first window.
std::unique_ptr<NativeApplication> createNativeApplication(int&, char**, const char*) {
    zolt_start_page();
    return std::make_unique<WebApplication>();
}

// The page's stylesheet registers the program's fonts under their own family names (index.html).
bool useResources(const Resources&) {
    return true;
}

// The page's clock, which a test may hold in its own hands: the timeouts run on the same one.
double nativeNow() {
    return emscripten_get_now();
}

// A timeout of whole milliseconds, rounded up: a wake-up never comes before its timer is due.
void nativeWakeAfter(double milliseconds) {
    zolt_wake_after(milliseconds < 0 ? -1 : std::ceil(milliseconds));
}

void nativeWakeSoon() {
    zolt_wake_soon();
}

}  // namespace zolt
