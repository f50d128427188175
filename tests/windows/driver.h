#pragma once
// The program's windows under Windows, driven as a person drives them: the pointer and the keys go through
// the system's input queue (SendInput) and reach the windows as their own messages. What the program does
// outside its windows is recorded instead: program starts, opened targets, the end of the program; the
// message box is the system's own unless a test records it too.

#include "platform/win32/win32_backend.h"  // windows.h first

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/ports.h"
#include "tests/support/behaviour.h"
#include "tests/support/outside_recorder.h"
#include "ui/program.h"

namespace zolt::testing {

// The Win32 windows behind a window and a control; null while the window is not loaded.
HWND handleOf(const Form& form);
HWND handleOf(const Control& control);
Win32Window& win32Of(const Form& form);
// A picture's bitmap as decoded, and the one drawn at twice the size.
const Bitmap& plainOf(const Picture& picture);
const Bitmap& sharpOf(const Picture& picture);

// Runs the program's messages until the condition holds; false when it did not within the time.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
// Runs the messages already queued, and those they cause, until none is left.
void settle();

// What a message box showed, noted from inside its own loop before it is closed with a click on its button.
struct BoxSeen {
    bool shown = false;
    HWND owner = nullptr;
    std::string caption, text;
    std::vector<std::string> buttons;
    bool icon = false;
};
class MessageBoxWatch {
public:
    // Closes the box as soon as it is seen; or once `until` holds, or after five seconds.
    explicit MessageBoxWatch(std::function<bool()> until = {});
    ~MessageBoxWatch();
    BoxSeen seen;

private:
    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD);
    static MessageBoxWatch* current;
    UINT_PTR timer_;
    bool closing_ = false;
    std::function<bool()> until_;
    std::chrono::steady_clock::time_point limit_;
};

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    OutsideRecorder outside;
    // The windows' timers tick on the test's clock, as the test moves it; a test of the program's own
    // wake-up gives it back to the system's clock.
    std::optional<ManualClock> clock;
    std::unique_ptr<Program> program;

    // Where the windows and controls stand on the screen, in device pixels.
    static RECT placeOf(const Form& form);
    static RECT placeOf(const Control& control);
    static POINT centreOf(const Control& control);
    // A point of the window's own background, on no control, on the screen.
    static POINT backgroundOf(const Form& form);

    // The pointer, through the input queue.
    static void moveTo(POINT point);
    static void press(POINT point);
    static void release(POINT point);
    static void dragTo(POINT point);  // moves with the left button held
    static void press(const Control& control) { press(centreOf(control)); }
    static void release(const Control& control) { release(centreOf(control)); }
    static void click(const Control& control);
    static void click(POINT point);
    // Keys to the window that has the focus: characters as typed, '\r' as the Enter key.
    static void type(std::wstring_view keys);
    // A key with Ctrl held, as a person presses Ctrl+C.
    static void withControl(wchar_t letter);

    // The pixels of the screen under the control's picture that differ from the bitmap, in its rows from
    // `fromRow` to `toRow` (a tip may cover the rows below the pointer).
    static int differingPixels(const Control& box, const Bitmap& bitmap, int fromRow, int toRow);

    // What the display field shows; the calculator's own text must be the same.
    static std::string display(Form& form);
    // Shows the window and waits until it is on the screen with the focus in its display.
    static void showAndWait(Form& form);
};

// The behaviour rows driven through the system's input queue, the timers on the test's clock.
class Win32Driver final : public BehaviourDriver {
public:
    Win32Driver(OutsideRecorder& outside, ManualClock& clock) : outside_(outside), clock_(clock) {}
    void advance(int milliseconds) override;
    bool waitShown(Form& window) override;
    void press(Form& window, int x, int y, int button) override;
    // The buttons held are the system's own: they stay down from their press.
    void moveTo(Form& window, int x, int y, int buttons) override;
    void release(Form& window, int x, int y, int button) override;
    void type(Form& window, std::string_view keys) override;
    std::string display(Form& window) override;
    ScreenPlace place(Form& window) override;
    std::vector<std::string> takeOutside() override;

private:
    OutsideRecorder& outside_;
    ManualClock& clock_;
};

}  // namespace zolt::testing
