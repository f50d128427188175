#pragma once
// The null back end: windows without a window system, a clock that moves only when told. The whole core of
// the layer runs on it, with the windows of the program, on any machine and under every sanitizer; tests
// look at what a window system would have been asked, and report input and time as one would.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"

namespace zolt::null {

// The screen's area where windows may stand. Changing it is not yet a report: screenChanged() is.
void setAvailableArea(const PixelRect& area);

// When true, a move stops at the edge of the available area (as on a phone's page).
void setKeepsOnScreen(bool keeps);

// When true, the window system carries out a move later (as X11 does), when deliverMoves() is called;
// otherwise at once.
void setMovesReportedLater(bool later);
void deliverMoves();

// The wake-ups asked for since the last call came: what waits for the handlers of the current event to
// return runs.
void runPending();
// The clock moves on; at each wake-up the core asked for on the way, it is woken, as a window system wakes
// a program.
void advance(int milliseconds);
// The clock moves on and no wake-up comes yet (a busy system): what falls due meanwhile waits.
void passTime(int milliseconds);
// The null clock's time; whether a wake-up is asked for, and when (milliseconds of the null clock).
double clockTime();
bool wakeArmed();
double wakeAt();

// The keyboard focus goes to something outside the program's windows.
void focusElsewhere();

// What each window's reports are made of, as a window system would send them.
class NullWindow final : public NativeWindow {
public:
    explicit NullWindow(Form& form) : form_(form) {}
    ~NullWindow() override;

    PixelRect availableArea(const PixelRect& wanted) const override;
    void setGeometry(const PixelRect& place) override { geometry = place; }
    bool move(int x, int y) override;
    void resize(int width, int height) override;
    void show() override { shown = true; }
    bool keepsOnScreen() const override;
    std::unique_ptr<NativeControl> createControl(Control& control) override;

    // Where the window system was asked to put the window last; whether it shows.
    PixelRect geometry;
    bool shown = false;

private:
    Form& form_;
};

// The window's native part while it is loaded; null otherwise.
NullWindow* windowOf(const Form& form);

class NullControl final : public NativeControl {
public:
    explicit NullControl(Control& control);
    ~NullControl() override;
    void refresh() override;
    void setFocus() override;
    bool hasFocus() const override;
    void accessibleChanged(AccessibleChange change) override { told.push_back(change); }
    int refreshes = 0;
    std::string shown;                   // a text box's text as it was shown last
    std::vector<AccessibleChange> told;  // what screen readers were told

private:
    Control& control_;
};

NullControl* controlOf(const Control& control);

// The fonts of each resource set taken into use, in order.
const std::vector<std::string>& fontsRegistered();

}  // namespace zolt::null
