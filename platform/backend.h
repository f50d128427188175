#pragma once
// What a toolkit gives the layer's core, and all it gives: each back end (qt/, win32/, web/, null/)
// implements this header and nothing else of the core. It makes, places and draws the native windows and
// controls, wakes the program when asked, and carries out the outside effects. What the system does, it
// reports through platform/input_calls.h; when and how the program hears of it is the core's to decide.
// Internal to the layer.
//
// Everything here is in logical pixels (twips / 15); a back end scales to the screen's device pixels.

#include <memory>
#include <optional>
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

// What changed of a control that a screen reader is told: its value (the display's text), its state (a
// key pressed or released), or the focus came to it.
enum class AccessibleChange { Value, State, Focus };

// A control's native part, made when its window is loaded and destroyed when it is unloaded, also from
// inside one of its own events.
class NativeControl {
public:
    virtual ~NativeControl() = default;
    // The control's state changed (its picture, its colour, a text box's text): show it as it is now.
    virtual void refresh() = 0;
    virtual void setFocus() {}
    virtual bool hasFocus() const { return false; }
    // Tells the system's screen readers, as the core asks; what they read comes from the core
    // (platform/accessibility.h).
    virtual void accessibleChanged(AccessibleChange) {}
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
    // Where a window off the screen could not be reached again (a page on a phone, which does not scroll),
    // a move stops at the edge of the available area.
    virtual bool keepsOnScreen() const { return false; }
    // The screen changed: the native window takes what follows from it for itself (a page's scale) before
    // the core places it again.
    virtual void screenChanged() {}

    virtual std::unique_ptr<NativeControl> createControl(Control& control) = 0;
};

std::unique_ptr<NativeWindow> createNativeWindow(Form& form);

// A picture as the toolkit draws it, at `scale` device pixels to the logical pixel.
class NativePicture {
public:
    virtual ~NativePicture() = default;
};
// Decodes the program's picture at a resource path; null when there is none or it cannot be decoded.
std::unique_ptr<NativePicture> decodePicture(std::string_view path, int scale);

// The application: the toolkit set up for the program, and its event loop.
class NativeApplication {
public:
    virtual ~NativeApplication() = default;
    virtual int run() = 0;
};
std::unique_ptr<NativeApplication> createNativeApplication(int& argc, char** argv, const char* id);
// A set of resources taken into use: its fonts registered (false when one could not be), the default font
// and the program's icon made the application's. Called once for each set.
bool useResources(const Resources& resources);

// Time and waking. The core keeps the timers and what waits to run; a back end keeps one wake-up and
// calls inputWake() when it comes, from its event loop and from inside a message box's loop alike.
// Milliseconds of a steady clock.
double nativeNow();
// The one wake-up, `milliseconds` from now (0: as soon as the current event is handled); a negative time
// takes it back. Each call replaces the one before.
void nativeWakeAfter(double milliseconds);
// Another wake-up once the current event's handlers have returned, beside the timed one.
void nativeWakeSoon();

// The toolkit's message box and program starts, the end of the program at once, the end of the event
// loop.
MessageBoxPort& nativeMessageBox();
ProgramStartPort& nativeProgramStart();
[[noreturn]] void endProcessNow();
void quitEventLoop();

// A link opened as the system opens links (ports.h has the two ways the core knows); nothing when it
// opened, otherwise what could not be opened.
std::optional<std::string> nativeOpenLink(const LinkTarget& link);

// Files, by UTF-8 paths: a name as the current directory gives it, in full; a path from the program's own
// folder, in full and without "." or ".."; whether a file is there.
std::string pathInCurrentDirectory(std::string_view name);
std::string pathBesideProgram(std::string_view relative);
bool fileExists(std::string_view path);

}  // namespace zolt
