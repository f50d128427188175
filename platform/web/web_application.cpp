// The program in the page: its fonts and pictures are files beside it, drawn by the page's stylesheet; the
// browser runs its events, and the program stays while the page does.

#include <emscripten.h>

#include "platform/web/web_backend.h"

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

std::unique_ptr<NativeApplication> createNativeApplication(int&, char**, const char*) {
    return std::make_unique<WebApplication>();
}

// The page's stylesheet registers the program's fonts under their own family names (index.html).
bool useResources(const Resources&) {
    return true;
}

}  // namespace zolt
