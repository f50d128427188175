#include "platform/null/null_backend.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/application.h"

namespace zolt {

namespace null {

namespace {

PixelRect available{0, 0, 1280, 1024};
bool movesLater = false;
std::vector<std::pair<Form*, std::pair<int, int>>> moves;  // asked and not yet carried out
int pending = 0;                                           // wakes asked for
const NativeControl* focused = nullptr;
long long now = 0;  // milliseconds

class NullTimer;
std::vector<NullTimer*> timers;  // the timers of loaded windows

class NullTimer final : public NativeTimer {
public:
    NullTimer(Form& owner, std::size_t place) : form(owner), index(place) { timers.push_back(this); }
    ~NullTimer() override { timers.erase(std::find(timers.begin(), timers.end(), this)); }
    void start(int milliseconds) override {
        interval = milliseconds;
        due = now + milliseconds;
        running = true;
    }
    void stop() override { running = false; }

    Form& form;
    std::size_t index;
    int interval = 0;
    long long due = 0;
    bool running = false;
};

}  // namespace

void setAvailableArea(const PixelRect& area) {
    available = area;
}

void setMovesReportedLater(bool later) {
    movesLater = later;
}

void deliverMoves() {
    for (const auto& [form, place] : std::exchange(moves, {})) {
        if (NullWindow* window = windowOf(*form)) {
            window->geometry.x = place.first;
            window->geometry.y = place.second;
            form->systemMoved(place.first, place.second);
        }
    }
}

void runPending() {
    while (pending > 0) {
        --pending;
        runWaiting();
    }
}

void advance(int milliseconds) {
    const long long end = now + milliseconds;
    for (;;) {
        // The next timer to fall due, looked for afresh after every tick: a tick may unload windows.
        NullTimer* next = nullptr;
        for (NullTimer* timer : timers) {
            if (timer->running && timer->due <= end && (next == nullptr || timer->due < next->due))
                next = timer;
        }
        if (next == nullptr) break;
        now = next->due;
        next->due += next->interval;
        next->form.timerElapsed(next->index);
    }
    now = end;
}

NullWindow::~NullWindow() {
    std::erase_if(moves, [this](const auto& move) { return move.first == &form_; });
}

PixelRect NullWindow::availableArea(const PixelRect&) const {
    return available;
}

bool NullWindow::move(int x, int y) {
    if (movesLater) {
        moves.push_back({&form_, {x, y}});
        return false;
    }
    geometry.x = x;
    geometry.y = y;
    return true;
}

void NullWindow::resize(int width, int height) {
    geometry.width = width;
    geometry.height = height;
}

std::unique_ptr<NativeControl> NullWindow::createControl(Control&) {
    return std::make_unique<NullControl>();
}

std::unique_ptr<NativeTimer> NullWindow::createTimer(std::size_t index) {
    return std::make_unique<NullTimer>(form_, index);
}

NullWindow* windowOf(const Form& form) {
    return static_cast<NullWindow*>(form.native());
}

NullControl::~NullControl() {
    if (focused == this) focused = nullptr;
}

void NullControl::setFocus() {
    focused = this;
}

bool NullControl::hasFocus() const {
    return focused == this;
}

}  // namespace null

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<null::NullWindow>(form);
}

namespace {

struct NullPicture final : NativePicture {};

class NullApplication final : public NativeApplication {
public:
    int run() override {
        null::runPending();
        return 0;
    }
};

// Shows nothing and starts nothing: the tests put their own recorders in the ports' place.
class NullPorts final : public MessageBoxPort, public ProgramStartPort {
public:
    void showMessage(std::string_view, std::string_view) override {}
    bool startProgram(std::string_view, WindowStyle) override { return false; }
    bool openTarget(std::string_view) override { return false; }
};

NullPorts& ports() {
    static NullPorts made;
    return made;
}

}  // namespace

std::unique_ptr<NativePicture> decodePicture(std::string_view, int) {
    return std::make_unique<NullPicture>();
}

std::unique_ptr<NativeApplication> createNativeApplication(int&, char**, const char*) {
    return std::make_unique<NullApplication>();
}

bool useResources(const Resources&) {
    return true;
}

void wakeSoon() {
    ++null::pending;
}

MessageBoxPort& nativeMessageBox() {
    return ports();
}
ProgramStartPort& nativeProgramStart() {
    return ports();
}
void endProcessNow() {
    std::_Exit(EXIT_SUCCESS);
}
void quitEventLoop() {}
std::string pathInCurrentDirectory(std::string_view name) {
    return std::string(name);
}
std::string pathBesideProgram(std::string_view relative) {
    return std::string(relative);
}
bool fileExists(std::string_view) {
    return false;
}

}  // namespace zolt
