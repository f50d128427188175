#pragma once
// The null back end: windows without a window system, a clock that moves only when told. The whole core of
// the layer runs on it, with the windows of the program, on any machine and under every sanitizer; tests
// look at what a window system would have been asked and report input and time as one would.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"

namespace zolt::null {

// The screen's area where windows may stand.
void setAvailableArea(const PixelRect& area);

// When true, the window system carries out a move later (as X11 does), when deliverMoves() is called;
// otherwise at once.
void setMovesReportedLater(bool later);
void deliverMoves();

// Runs what waits for the handlers of the current event to return.
void runPending();

// Moves the clock on: every timer due meanwhile ticks, in the order they fall due.
void advance(int milliseconds);

class NullWindow final : public NativeWindow {
public:
    explicit NullWindow(Form& form) : form_(form) {}
    ~NullWindow() override;

    PixelRect availableArea(const PixelRect& wanted) const override;
    void setGeometry(const PixelRect& place) override { geometry = place; }
    bool move(int x, int y) override;
    void resize(int width, int height) override;
    void show() override { shown = true; }
    std::unique_ptr<NativeControl> createControl(Control& control) override;
    std::unique_ptr<NativeTimer> createTimer(std::size_t index) override;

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
    NullControl() = default;
    ~NullControl() override;
    void refresh() override { ++refreshes; }
    void setFocus() override;
    bool hasFocus() const override;
    int refreshes = 0;
};

}  // namespace zolt::null
