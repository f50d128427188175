// The toolkit layer's core on the null back end: the rules every toolkit's windows follow, tested without
// a window system (and so under the sanitizers on every machine). Input comes in as a back end reports it
// (platform/input_calls.h); time moves as a window system wakes a program.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/input_calls.h"
#include "platform/null/null_backend.h"
#include "platform/ports.h"
#include "platform/twips.h"
#include "tests/support/outside_recorder.h"

namespace zolt {
namespace {

constexpr ControlLayout kControls[] = {
    {.name = "key",
     .kind = ControlKind::PictureBox,
     .left = 1500,
     .top = 1500,
     .width = 600,
     .height = 450,
     .pressedFace = "face"},
    {.name = "face", .kind = ControlKind::PictureBox, .left = 4800, .width = 600, .height = 450},
    {.name = "field", .kind = ControlKind::TextBox, .left = 150, .top = 150, .width = 3000, .height = 300},
    {.name = "first", .kind = ControlKind::Timer, .interval = 100},
    {.name = "second", .kind = ControlKind::Timer, .interval = 100},
};
constexpr AccessibleLayout kReadAs[] = {{"key", AccessibleRole::Button, "键"},
                                        {"field", AccessibleRole::Display, "显示"}};
// 300 x 200 pixels at (60, 40).
constexpr FormLayout kWindow{"Window",     "窗口",  900,     600,       4500,   3000,
                             std::nullopt, nullptr, nullptr, kControls, kReadAs};
constexpr ControlLayout kOtherControls[] = {
    {.name = "tick", .kind = ControlKind::Timer, .interval = 100},
    {.name = "box", .kind = ControlKind::TextBox, .width = 1500, .height = 300},
};
constexpr FormLayout kOther{"Other", "另一个",     1500,    1500,    1500,
                            1500,    std::nullopt, nullptr, nullptr, kOtherControls};
constexpr PictureName kKey{"key"};
constexpr TextBoxName kField{"field"};
constexpr TimerName kFirst{"first"}, kSecond{"second"}, kTick{"tick"};

using Log = std::vector<std::string>;

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        null::setAvailableArea({0, 0, 1280, 1024});
        null::setMovesReportedLater(false);
        null::setKeepsOnScreen(false);
    }
    void TearDown() override { null::runPending(); }

    testing::OutsideRecorder outside;
    Log& log = outside.log;

    void record(MouseTarget& target, const std::string& name) {
        auto line = [this, name](const char* event, const MouseArgs& a) {
            log.push_back(std::string(event) + ' ' + name + ' ' + std::to_string(a.button) + ' ' +
                          std::to_string(int(a.x)) + ',' + std::to_string(int(a.y)));
        };
        target.onMouseDown += [line](const MouseArgs& a) { line("down", a); };
        target.onMouseMove += [line](const MouseArgs& a) { line("move", a); };
        target.onMouseUp += [line](const MouseArgs& a) { line("up", a); };
        target.onClick += [this, name] { log.push_back("click " + name); };
    }
};

// A tick that unloads its window while the window's other timer is due as well: the other never ticks.
TEST_F(Core, ATimerThatUnloadsItsWindow) {
    Form form(kWindow);
    int ticks = 0;
    for (const TimerName name : {kFirst, kSecond})
        form.timer(name).onTimer += [&] {
            ++ticks;
            form.unload();
        };
    form.load();
    null::advance(250);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.timer(kSecond).isRunning());
    EXPECT_FALSE(null::wakeArmed()) << "a wake-up asked for with no timer running";
}

// Two windows' timers due at once: the first tick unloads the other window, whose timer then never ticks.
TEST_F(Core, TwoWindowsTimersDueAtOnce) {
    Form first(kOther), second(kOther);
    Log ticks;
    first.timer(kTick).onTimer += [&] {
        ticks.push_back("first");
        second.unload();
    };
    second.timer(kTick).onTimer += [&] { ticks.push_back("second"); };
    first.load();
    second.load();
    null::advance(100);
    EXPECT_EQ(ticks, Log{"first"});
    null::advance(100);
    EXPECT_EQ(ticks, (Log{"first", "first"}));
}

// The back end keeps one wake-up, at the time the core asks for; it may come late (a busy system) and
// the timers due meanwhile tick then, once, in the order they fell due.
TEST_F(Core, OneWakeUpForEveryTimer) {
    Form form(kWindow);
    Log ticks;
    form.timer(kFirst).onTimer += [&] { ticks.push_back("first"); };
    form.timer(kSecond).onTimer += [&] { ticks.push_back("second"); };
    const double start = null::clockTime();
    form.load();
    form.timer(kSecond).setInterval(40);
    ASSERT_TRUE(null::wakeArmed());
    EXPECT_EQ(null::wakeAt() - start, 40);
    null::passTime(350);  // no wake-up came meanwhile
    null::advance(0);
    EXPECT_EQ(ticks, (Log{"second", "first"}));
    EXPECT_EQ(null::wakeAt() - start, 390) << "the next tick a whole interval after the late one";
    form.unload();
    EXPECT_FALSE(null::wakeArmed());
}

// A timer that falls due while another window is loading ticks after the load, never inside it: the
// loading window is counted and its Form_Load has run first.
TEST_F(Core, ATimerDueWhileAnotherWindowLoads) {
    Form ticking(kOther), loading(kWindow);
    Log events;
    ticking.timer(kTick).onTimer += [&] { events.push_back("tick"); };
    loading.onLoad += [&] { events.push_back("load, " + std::to_string(Form::loadedCount()) + " loaded"); };
    ticking.load();
    null::passTime(150);  // the tick is due, and not yet delivered
    loading.textBox(kField).onKeyPress += [&](char16_t) {};
    loading.load();
    EXPECT_EQ(events, Log{"load, 2 loaded"});
    null::advance(0);
    EXPECT_EQ(events, (Log{"load, 2 loaded", "tick"}));
}

// The test's own clock: the timers tick at their times as the test moves it, never on the wall clock.
TEST_F(Core, TimersOnAManualClock) {
    ManualClock clock;
    Form form(kWindow);
    int ticks = 0;
    form.timer(kFirst).onTimer += [&] { ++ticks; };
    form.load();
    form.timer(kSecond).setInterval(0);
    clock.advance(99);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    clock.advance(1000);
    EXPECT_EQ(ticks, 11);
    EXPECT_FALSE(form.timer(kSecond).isRunning());
}

// Every wake-up runs all that waits, also what the waiting functions ask for: one wake-up lost by the
// system leaves nothing behind.
TEST_F(Core, EveryWakeUpRunsAllThatWaits) {
    Form form(kWindow);
    form.load();
    int clicks = 0;
    form.pictureBox(kKey).onClick += [&] { ++clicks; };
    ASSERT_TRUE(doDefaultAction(form.pictureBox(kKey)));
    ASSERT_TRUE(doDefaultAction(form.pictureBox(kKey)));
    ASSERT_TRUE(doDefaultAction(form.pictureBox(kKey)));
    inputWake();  // one wake-up for three requests
    EXPECT_EQ(clicks, 3);
}

// The press, the release over the target and the click, positions in twips from the target's corner; the
// click only for the left button released over the target that took the press.
TEST_F(Core, PressReleaseAndClick) {
    Form form(kWindow);
    form.load();
    PictureBox& key = form.pictureBox(kKey);
    record(key, "key");
    const struct {
        const char* name;
        int button;
        double releasedAt;
        Log expected;
    } rows[] = {
        {"left, over the key", kLeftButton, 10, {"down key 1 150,150", "up key 1 150,150", "click key"}},
        {"left, off the key", kLeftButton, 50, {"down key 1 150,150", "up key 1 750,750"}},
        {"right, over the key", kRightButton, 10, {"down key 2 150,150", "up key 2 150,150"}},
    };
    for (const auto& row : rows) {
        log.clear();
        EXPECT_TRUE(inputPointerPressed(key, row.button, 0, 10, 10));
        EXPECT_EQ(key.buttonsHeld(), row.button);
        EXPECT_TRUE(inputPointerReleased(key, row.button, 0, row.releasedAt, row.releasedAt));
        EXPECT_EQ(key.buttonsHeld(), 0);
        EXPECT_EQ(log, row.expected) << row.name;
    }
}

// Every MouseDown is followed by exactly one MouseUp of its button: where the system lost the release (a
// cancelled touch, the capture taken, the window left), the core ends the press, without a Click; a press
// is never swallowed, and a release whose press was ended so is nothing.
TEST_F(Core, APressWhoseReleaseWasLost) {
    Form form(kWindow);
    form.load();
    PictureBox& key = form.pictureBox(kKey);
    record(key, "key");
    record(form, "window");
    const struct {
        const char* name;
        std::function<void()> steps;
        Log expected;
    } rows[] = {
        {"lost, then a tap",
         [&] {
             inputPointerPressed(key, kLeftButton, 0, 10, 10);
             inputPointerMoved(key, kLeftButton, 0, 12, 10);
             inputPointerLost();
             inputPointerReleased(key, kLeftButton, 0, 12, 10);  // late, after the loss
             inputPointerPressed(key, kLeftButton, 0, 10, 10);
             inputPointerReleased(key, kLeftButton, 0, 10, 10);
         },
         {"down key 1 150,150", "move key 1 180,150", "up key 1 180,150", "down key 1 150,150",
          "up key 1 150,150", "click key"}},
        {"the same button pressed again",
         [&] {
             inputPointerPressed(key, kLeftButton, 0, 10, 10);
             inputPointerPressed(key, kLeftButton, 0, 11, 11);
             inputPointerReleased(key, kLeftButton, 0, 11, 11);
         },
         {"down key 1 150,150", "up key 1 150,150", "down key 1 165,165", "up key 1 165,165", "click key"}},
        {"a press elsewhere",
         [&] {
             inputPointerPressed(key, kLeftButton, 0, 10, 10);
             inputPointerPressed(form, kLeftButton, 0, 5, 5);
             inputPointerReleased(form, kLeftButton, 0, 5, 5);
         },
         {"down key 1 150,150", "up key 1 150,150", "down window 1 75,75", "up window 1 75,75",
          "click window"}},
        {"two buttons, each its own MouseUp",
         [&] {
             inputPointerPressed(key, kLeftButton, 0, 10, 10);
             inputPointerPressed(key, kRightButton, 0, 10, 10);
             inputPointerLost();
             inputPointerLost();  // nothing held any more
         },
         {"down key 1 150,150", "down key 2 150,150", "up key 1 150,150", "up key 2 150,150"}},
    };
    for (const auto& row : rows) {
        log.clear();
        row.steps();
        EXPECT_EQ(log, row.expected) << row.name;
        EXPECT_EQ(key.buttonsHeld(), 0) << row.name;
        EXPECT_EQ(form.buttonsHeld(), 0) << row.name;
    }
}

// A handler that unloads the window ends the event there: no click follows, and the back end is told to
// touch nothing more; the next load starts without a button held.
TEST_F(Core, AnUnloadInsideTheEvent) {
    Form form(kWindow);
    form.load();
    PictureBox& key = form.pictureBox(kKey);
    record(key, "key");
    key.onMouseUp += [&](const MouseArgs&) {
        form.unload();
        form.load();  // even loaded again at once
    };
    EXPECT_TRUE(inputPointerPressed(key, kLeftButton, 0, 10, 10));
    EXPECT_FALSE(inputPointerReleased(key, kLeftButton, 0, 10, 10));
    EXPECT_EQ(log, (Log{"down key 1 150,150", "up key 1 150,150"}));
    EXPECT_EQ(key.buttonsHeld(), 0);

    // Unloaded while held: the press ends with the window, and nothing of it is heard again.
    log.clear();
    key.onMouseDown += [&](const MouseArgs&) { form.unload(); };
    EXPECT_FALSE(inputPointerPressed(key, kLeftButton, 0, 10, 10));
    inputPointerLost();
    EXPECT_EQ(log, (Log{"down key 1 150,150"}));
    form.load();

    TextBox& field = form.textBox(kField);
    field.onKeyPress += [&](char16_t code) {
        log.push_back(std::string(1, char(code)));
        form.unload();
    };
    // The keypad's decimal key types the point, whatever the keyboard layout gives it.
    EXPECT_FALSE(inputKeyTyped(field, u',', true));
    EXPECT_EQ(log.back(), ".");
    EXPECT_FALSE(inputKeyTyped(field, u'1'));  // nothing reaches an unloaded window
    EXPECT_EQ(log.back(), ".");
}

// A laid-out place that is not wholly on the screen's available area is moved just enough to be.
TEST_F(Core, PlacedOnTheAvailableArea) {
    const struct {
        PixelRect area;
        PixelRect placed;
    } rows[] = {
        {{0, 0, 1280, 1024}, {60, 40, 300, 200}},      // it fits
        {{0, 60, 1280, 964}, {60, 60, 300, 200}},      // under a panel at the top
        {{0, 0, 320, 1024}, {20, 40, 300, 200}},       // past the right edge
        {{100, 100, 200, 100}, {100, 100, 300, 200}},  // larger than the area: its corner
    };
    for (const auto& row : rows) {
        null::setAvailableArea(row.area);
        Form form(kWindow);
        form.load();
        EXPECT_EQ(null::windowOf(form)->geometry, row.placed);
        EXPECT_EQ(form.left(), twipsFromPixels(row.placed.x));
        EXPECT_EQ(form.top(), twipsFromPixels(row.placed.y));
    }
}

// The screen changes under loaded windows (turned, a panel, a smaller monitor): each stays wholly within
// the new area, moved just enough; a window that still fits stays where it stands.
TEST_F(Core, TheScreenChanges) {
    Form window(kWindow), other(kOther);
    window.load();
    other.load();
    inputWindowMoved(window, 900, 700);  // the user moved it there
    null::setAvailableArea({0, 0, 800, 600});
    inputScreenChanged();
    EXPECT_EQ(null::windowOf(window)->geometry.x, 500);
    EXPECT_EQ(null::windowOf(window)->geometry.y, 400);
    EXPECT_EQ(window.left(), twipsFromPixels(500));
    EXPECT_EQ(window.top(), twipsFromPixels(400));
    EXPECT_EQ(null::windowOf(other)->geometry.x, 100) << "a window that fits stays";
    EXPECT_EQ(other.left(), 1500.f);
}

// Where a window off the screen could not be reached again (a phone's page), a drag stops at the edge of
// the available area, and Left and Top say where the window stands; back from the edge it follows at once.
TEST_F(Core, KeptOnTheScreen) {
    null::setKeepsOnScreen(true);
    null::setAvailableArea({0, 0, 400, 300});
    Form form(kWindow);  // 300 x 200 at (60, 40)
    form.load();
    form.setLeft(twipsFromPixels(200));
    form.setTop(twipsFromPixels(-30));
    EXPECT_EQ(null::windowOf(form)->geometry.x, 100);
    EXPECT_EQ(null::windowOf(form)->geometry.y, 0);
    EXPECT_EQ(form.left(), twipsFromPixels(100));
    EXPECT_EQ(form.top(), 0.f);
    form.setLeft(form.left() - twipsFromPixels(30));
    EXPECT_EQ(null::windowOf(form)->geometry.x, 70);
    form.setWidth(twipsFromPixels(350));  // grown past the right edge: moved back onto the screen
    EXPECT_EQ(null::windowOf(form)->geometry.x, 50);
    EXPECT_EQ(form.left(), twipsFromPixels(50));
}

// Where the window system carries out moves later, its reports of the program's own requests never move
// Left and Top back; a move by anyone else is read back.
TEST_F(Core, MovesReportedLater) {
    null::setMovesReportedLater(true);
    Form form(kWindow);
    form.load();
    form.setLeft(1005);  // 67 pixels, the fraction kept
    form.setLeft(1200);
    form.setLeft(1500);
    null::deliverMoves();
    EXPECT_EQ(form.left(), 1500.f);
    EXPECT_EQ(null::windowOf(form)->geometry.x, 100);

    inputWindowMoved(form, 400, 300);
    EXPECT_EQ(form.left(), twipsFromPixels(400));
    EXPECT_EQ(form.top(), twipsFromPixels(300));

    // A report of where the window stood before the last request, then of the request carried out: the
    // window stands where it was asked to be.
    form.setLeft(1500);
    inputWindowMoved(form, 400, 300);
    EXPECT_EQ(form.left(), twipsFromPixels(400));
    null::deliverMoves();
    EXPECT_EQ(form.left(), 1500.f);
}

// The program ends when its last window is unloaded, after the handler that did it, and not in the
// moment between unloading one window and showing the next.
TEST_F(Core, TheProgramEndsWithItsLastWindow) {
    Form first(kWindow);
    Form second(kOther);
    first.show();
    first.unload();
    second.show();
    null::runPending();
    EXPECT_EQ(log, Log{});
    inputWindowClosed(second);
    EXPECT_EQ(log, Log{});
    null::runPending();
    EXPECT_EQ(log, Log{"program ends"});
}

// The focus rule: a loss to something else on the window is LostFocus, heard once the focus has moved; a
// loss to another window or program is none, and the focus comes back when the window is active again.
TEST_F(Core, TheFocusRule) {
    Form form(kWindow);
    TextBox& field = form.textBox(kField);
    int losses = 0;
    field.onLostFocus += [&] { ++losses; };
    form.show();
    ASSERT_TRUE(field.hasFocus());
    inputFocusGained(field);

    inputFocusLost(field, false);  // another window took it
    null::runPending();
    EXPECT_EQ(losses, 0);
    null::focusElsewhere();
    ASSERT_FALSE(field.hasFocus());
    inputWindowActivated(form);
    EXPECT_TRUE(field.hasFocus());

    inputFocusLost(field, true);
    EXPECT_EQ(losses, 0) << "heard inside the system's own focus change";
    null::runPending();
    EXPECT_EQ(losses, 1);
    inputFocusLost(field, true);
    form.unload();
    null::runPending();
    EXPECT_EQ(losses, 1) << "a loss reported as the window went";
}

// What screen readers are told, and when: a key's state as it is pressed and released, each new text of
// the display, the focus; a reader's default action does what a click does, and nothing when the window
// went (or came again) before it could run.
TEST_F(Core, ScreenReaders) {
    Form form(kWindow);
    form.show();
    PictureBox& key = form.pictureBox(kKey);
    TextBox& field = form.textBox(kField);
    const auto told = [](const Control& control) {
        return std::exchange(null::controlOf(control)->told, {});
    };
    using Told = std::vector<AccessibleChange>;
    told(key);
    told(field);
    inputPointerPressed(key, kLeftButton, 0, 1, 1);
    EXPECT_TRUE(accessibleState(key).pressed);
    inputPointerLost();
    EXPECT_FALSE(accessibleState(key).pressed);
    EXPECT_EQ(told(key), (Told{AccessibleChange::State, AccessibleChange::State}));
    field.setText("12");
    inputFocusGained(field);
    EXPECT_EQ(told(field), (Told{AccessibleChange::Value, AccessibleChange::Focus}));
    EXPECT_EQ(accessibleState(field).value, "12");

    int clicks = 0;
    key.onClick += [&] { ++clicks; };
    EXPECT_TRUE(doDefaultAction(key));
    EXPECT_FALSE(doDefaultAction(field));
    form.unload();
    form.load();
    null::runPending();
    EXPECT_EQ(clicks, 0) << "the window of the request went meanwhile";
    EXPECT_TRUE(doDefaultAction(key));
    null::runPending();
    EXPECT_EQ(clicks, 1);
}

// Every resource set given is taken into use, once.
TEST_F(Core, EveryResourceSetsFonts) {
    static constexpr BundledFont kFirstFonts[] = {{":/a.otf", "A", "宋体"}};
    static constexpr BundledFont kSecondFonts[] = {{":/b.otf", "B", "黑体"}};
    static const Resources first{kFirstFonts, "宋体", 9, nullptr, nullptr, nullptr};
    static const Resources second{kSecondFonts, "黑体", 9, nullptr, nullptr, nullptr};
    installResources(first);
    installResources(second);
    installResources(first);
    EXPECT_EQ(null::fontsRegistered(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(familyFor("宋体"), "A") << "the set in use is the last given";
    EXPECT_EQ(familyFor("黑体"), "黑体");
}

}  // namespace
}  // namespace zolt
