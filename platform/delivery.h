#pragma once
// When the program hears of things: what waits for the current event's handlers to return, the timers'
// queue on the layer's clock, the pointer's capture. The core's parts call each other through these; back
// ends report through input_calls.h instead. Internal to the layer.

#include <functional>
#include <optional>

namespace zolt {

class Control;
class Form;
class Timer;
enum class AccessibleChange;

// Runs the function once the handlers of the event being handled have returned, also while a message box
// is open, in the order asked for.
void runLater(std::function<void()> function);
// Runs every function waiting, those they ask for included.
void runWaiting();

// The layer's time in milliseconds: the system's steady clock, or a test's manual clock (clock.h).
double now();
bool onManualClock();

// The timer runs from now on at its interval, or stops; asks the back end for the next wake-up.
void schedule(Timer& timer);
bool isScheduled(const Timer& timer);
// When the next timer falls due; none when none runs.
std::optional<double> nextTimerDue();
// Ticks every timer due by now, one at a time in the order they fall due, what waits running after each;
// then asks for the next wake-up.
void tickDueTimers();
// Asks the back end to wake the program when the next timer falls due.
void armWakeUp();

// The window was unloaded: its timers stop, and the pointer its targets held is free.
void windowUnloaded(const Form& form);
void stopTimersOf(const Form& form);
void releaseCaptureOf(const Form& form);

// Tells the control's screen readers of a change, while its window is loaded.
void announce(const Control& control, AccessibleChange change);

}  // namespace zolt
