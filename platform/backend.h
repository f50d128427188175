#pragma once
// What a toolkit gives the layer's core, and all it gives. Each back end (qt/, win32/, web/, null/)
// implements this header for its toolkit: it makes and destroys the native windows and controls, places
// them, draws them, runs the timers and the outside effects. It reports what happens through the core's own
// calls (MouseTarget::pointerPressed, TextBox::typed, Form::systemMoved, Form::timerElapsed...) and never
// runs a window's handler itself. Internal to the layer.
//
// Everything here is in logical pixels (twips / 15); a back end scales to the screen's device pixels.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ports.h"

namespace zolt {

class Control;
class Form;
struct Resources;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A control's native part, made when its window is loaded and destroyed when it is unloaded, also from
// inside one of its own events.
class NativeControl {
public:
    virtual ~NativeControl() = default;
    // The control's state changed (its picture, its colour, a text box's text): show it as it is now.
    virtual void refresh() = 0;
    virtual void setFocus() {}
    virtual bool hasFocus() const { return false; }
};

// A timer of a loaded window; when its interval has passed, the back end calls Form::timerElapsed.
class NativeTimer {
public:
    virtual ~NativeTimer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
};

// A window's native part: a top-level window without border or title bar, made when the window is
// loaded and destroyed when it is unloaded, also from inside one of its own events.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // The available area of the screen that the rectangle lies on (the nearest screen), where panels and
    // docks do not reach.
    virtual PixelRect availableArea(const PixelRect& wanted) const = 0;
    virtual void setGeometry(const PixelRect& place) = 0;
    // Asks for the window at (x, y): true when it stands there once this returns; false when the system
    // carries the request out later and reports it as a move (the core knows the report for its own).
    virtual bool move(int x, int y) = 0;
    virtual void resize(int width, int height) = 0;
    // Shows the window modeless, on top and active.
    virtual void show() = 0;
    // Where the compositor places and moves windows (Wayland), a program cannot: a move asked while a
    // mouse button is held becomes the compositor's own move of the window with the pointer.
    virtual bool compositorMoves() const { return false; }
    virtual void moveWithPointer() {}

    virtual std::unique_ptr<NativeControl> createControl(Control& control) = 0;
    // `index`: the timer's place among the window's timers, which Form::timerElapsed takes.
    virtual std::unique_ptr<NativeTimer> createTimer(std::size_t index) = 0;
};

std::unique_ptr<NativeWindow> createNativeWindow(Form& form);

// A picture as the toolkit draws it, at `scale` device pixels to the logical pixel.
class NativePicture {
public:
    virtual ~NativePicture() = default;
};
// Decodes the program's picture at a resource path; null when there is none or it cannot be decoded.
std::unique_ptr<NativePicture> decodePicture(std::string_view path, int scale);

// The application: the toolkit set up for the program, and its event loop. The resources: the fonts
// registered (false when one could not be), the default font and the program's icon set; once.
class NativeApplication {
public:
    virtual ~NativeApplication() = default;
    virtual int run() = 0;
};
std::unique_ptr<NativeApplication> createNativeApplication(int& argc, char** argv, const char* id);
bool useResources(const Resources& resources);

// Runs the function once the handlers of the event being handled have returned, also while a message
// box is open; the core keeps them in order (run_later.cpp).
void runLater(std::function<void()> function);
// Asks the toolkit to call runWaiting() once, when the handlers of the current event have returned, also
// inside a message box's loop.
void wakeSoon();
// Runs the oldest function waiting.
void runWaiting();

// The toolkit's message box and program starts, the end of the program at once, the end of the event
// loop.
MessageBoxPort& nativeMessageBox();
ProgramStartPort& nativeProgramStart();
[[noreturn]] void endProcessNow();
void quitEventLoop();

// Files, by UTF-8 paths: a name as the current directory gives it, in full; a path from the program's own
// folder, in full and without "." or ".."; whether a file is there.
std::string pathInCurrentDirectory(std::string_view name);
std::string pathBesideProgram(std::string_view relative);
bool fileExists(std::string_view path);

}  // namespace zolt
