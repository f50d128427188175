/*
 * A back end with no display: windows, controls, focus and time live in plain variables, so the
 * shared core runs unchanged. Moves can be held in a queue until deliverMoves carries them out and
 * reports them through inputWindowMoved, which exercises the core's matching of requested and
 * reported places. The clock moves only when asked: advance runs each timed wake-up due within the
 * span, while passTime moves the clock and wakes nothing. Wake-ups asked for soon are counted and
 * run by runPending, which application run also calls.
 */
#include "platform/null/null_backend.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/application.h"
#include "platform/input_calls.h"
#include "platform/window_state.h"

namespace zolt {

namespace null {

namespace {

PixelRect available{0, 0, 1280, 1024};
bool movesLater = false;
bool keepsOnScreen = false;
// NullWindow's destructor drops its window's entries, so deliverMoves never reaches a destroyed
// window.
std::vector<std::pair<Form*, std::pair<int, int>>> moves;  // asked and not yet carried out
int pending = 0;                                           // wake-ups asked for soon
double nullTime = 0;                                       // milliseconds
double armed = -1;                                         // the timed wake-up; negative: none
const NativeControl* focused = nullptr;

}  // namespace

void setAvailableArea(const PixelRect& area) {
    available = area;
}

void setKeepsOnScreen(bool keeps) {
    keepsOnScreen = keeps;
}

void setMovesReportedLater(bool later) {
    movesLater = later;
}

// The queue is emptied before any report, so a move requested from inside a report waits for the
// next call. Geometry is updated before the report, so the window already stands where it is
// reported.
void deliverMoves() {
    for (const auto& [form, place] : std::exchange(moves, {})) {
        if (NullWindow* window = windowOf(*form)) {
            window->geometry.x = place.first;
            window->geometry.y = place.second;
            inputWindowMoved(*form, place.first, place.second);
        }
    }
}

// A wake-up may ask for another; pending is zeroed before inputWake so those are counted afresh,
// and the loop ends only when a wake asks for none.
void runPending() {
    while (pending > 0) {
        pending = 0;
        inputWake();
    }
}

// With the clock at 0, a wake armed at 100 and a timer re-arming 100 ms later, advance(250) wakes
// at 100 and 200, stops at the 300 wake, and leaves the clock at 250. The max keeps the clock from
// going back when passTime has already moved it past the armed time.
void advance(int milliseconds) {
    const double end = nullTime + milliseconds;
    runPending();
    while (armed >= 0 && armed <= end) {
        nullTime = std::max(nullTime, armed);
        armed = -1;
        inputWake();
        runPending();
    }
    nullTime = end;
}

void passTime(int milliseconds) {
    nullTime += milliseconds;
}

double clockTime() {
    return nullTime;
}

bool wakeArmed() {
    return armed >= 0;
}

double wakeAt() {
    return armed;
}

void focusElsewhere() {
    focused = nullptr;
}

NullWindow::~NullWindow() {
    std::erase_if(moves, [this](const auto& move) { return move.first == &form_; });
}

PixelRect NullWindow::availableArea(const PixelRect&) const {
    return available;
}

bool NullWindow::keepsOnScreen() const {
    return null::keepsOnScreen;
}

// False tells moveWindow the move is not carried out yet, so it remembers the place until the
// report comes.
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

std::unique_ptr<NativeControl> NullWindow::createControl(Control& control) {
    return std::make_unique<NullControl>(control);
}

NullWindow* windowOf(const Form& form) {
    return nativeOf<NullWindow>(form);
}

NullControl* controlOf(const Control& control) {
    return nativeOf<NullControl>(control);
}

NullControl::NullControl(Control& control) : control_(control) {
    refresh();
}

// A text box's text is copied into shown each time, and refreshes counts the calls.
void NullControl::refresh() {
    ++refreshes;
    if (const auto* box = dynamic_cast<const TextBox*>(&control_)) shown = box->text();
}

// Clearing the focus here keeps hasFocus and the focused pointer from outliving the control.
NullControl::~NullControl() {
    if (focused == this) focused = nullptr;
}

void NullControl::setFocus() {
    focused = this;
}

bool NullControl::hasFocus() const {
    return focused == this;
}

std::vector<std::string>& registered() {
    static std::vector<std::string> fonts;
    return fonts;
}

const std::vector<std::string>& fontsRegistered() {
    return registered();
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

// Fonts are only recorded by family, and registration always succeeds.
bool useResources(const Resources& resources) {
    for (const BundledFont& font : resources.fonts) null::registered().emplace_back(font.family);
    return true;
}

double nativeNow() {
    return null::nullTime;
}

// A negative delay cancels the timed wake; otherwise it is stored as an absolute time on the null
// clock.
void nativeWakeAfter(double milliseconds) {
    null::armed = milliseconds < 0 ? -1 : null::nullTime + milliseconds;
}

void nativeWakeSoon() {
    ++null::pending;
}

MessageBoxPort& nativeMessageBox() {
    return ports();
}
ProgramStartPort& nativeProgramStart() {
    return ports();
}
// std::_Exit ends the process at once, without running destructors or atexit handlers.
void endProcessNow() {
    std::_Exit(EXIT_SUCCESS);
}
void quitEventLoop() {}
std::optional<std::string> nativeOpenLink(const LinkTarget& link) {
    return openWithDesktopHandler(link);
}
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
