#pragma once
// What a back end reports to the core: what the system did, as it happened. The core alone decides what
// the program's handlers then see, and in what order. Each report that can reach a handler returns false
// when a handler unloaded the window it came from; the back end then touches nothing more of that window.
// Positions are logical pixels from the target's top left corner, measured from where the window stands
// when the report is made. Internal to the layer.

namespace zolt {

class Form;
class MouseTarget;
class TextBox;

// The pointer over a window or a control. A press is the press of one button (MouseButton); a move
// carries every button held.
bool inputPointerPressed(MouseTarget& target, int button, int shift, double x, double y);
bool inputPointerMoved(MouseTarget& target, int buttons, int shift, double x, double y);
bool inputPointerReleased(MouseTarget& target, int button, int shift, double x, double y);
// The system took the pointer away without a release: a touch cancelled for a gesture, the capture taken
// by another window, the window deactivated or hidden, a menu opened by the press.
void inputPointerLost();

// A character typed into a text box, and whether it came from the keypad's decimal key.
bool inputKeyTyped(TextBox& box, char16_t code, bool keypadDecimal = false);

// The keyboard focus: it came to a text box; it left one, for something else on the same window or for
// something outside it (another window, another program, a menu); the window became the active one.
void inputFocusGained(TextBox& box);
void inputFocusLost(TextBox& box, bool withinWindow);
void inputWindowActivated(Form& form);

// The system (a window manager, a user's keys) moved the window to (x, y); asked it to close.
void inputWindowMoved(Form& form, int x, int y);
void inputWindowClosed(Form& form);

// The screen changed: its size, its turn, its available area, its scale, a monitor gone.
void inputScreenChanged();

// The wake-up a back end was asked for came: what waits runs, and every timer that is due ticks.
void inputWake();

}  // namespace zolt
