// The toolkit layer's core on the null back end: the rules every toolkit's windows follow, tested without
// a window system (and so under the sanitizers on every machine).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/null/null_backend.h"
#include "platform/ports.h"
#include "platform/twips.h"
#include "tests/support/outside_recorder.h"

namespace zolt {
namespace {

constexpr ControlLayout kControls[] = {
    {.name = "key", .kind = ControlKind::PictureBox, .left = 1500, .top = 1500, .width = 600, .height = 450},
    {.name = "field", .kind = ControlKind::TextBox, .left = 150, .top = 150, .width = 3000, .height = 300},
    {.name = "first", .kind = ControlKind::Timer, .interval = 100},
    {.name = "second", .kind = ControlKind::Timer, .interval = 100},
};
// 300 x 200 pixels at (60, 40).
constexpr FormLayout kWindow{"Window", "窗口",       900,     600,     4500,
                             3000,     std::nullopt, nullptr, nullptr, kControls};
constexpr FormLayout kOther{"Other", "另一个", 1500, 1500, 1500, 1500, std::nullopt, nullptr, nullptr, {}};
constexpr PictureName kKey{"key"};
constexpr TextBoxName kField{"field"};

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        null::setAvailableArea({0, 0, 1280, 1024});
        null::setMovesReportedLater(false);
    }
    void TearDown() override { null::runPending(); }

    testing::OutsideRecorder outside;
    std::vector<std::string>& log = outside.log;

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

using Log = std::vector<std::string>;

// A tick that unloads its window while the window's other timer is due as well: the other never ticks.
TEST_F(Core, ATimerThatUnloadsItsWindow) {
    Form form(kWindow);
    int ticks = 0;
    for (const char* name : {"first", "second"})
        form.timer(TimerName{name}).onTimer += [&] {
            ++ticks;
            form.unload();
        };
    form.load();
    null::advance(250);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.timer(TimerName{"second"}).isRunning());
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
        EXPECT_TRUE(key.pointerPressed(row.button, 0, 10, 10));
        EXPECT_EQ(key.buttonsHeld(), row.button);
        EXPECT_TRUE(key.pointerReleased(row.button, 0, row.releasedAt, row.releasedAt));
        EXPECT_EQ(key.buttonsHeld(), 0);
        EXPECT_EQ(log, row.expected) << row.name;
    }
    // A second press of a held button (a double click reported twice) is no new press.
    log.clear();
    key.pointerPressed(kLeftButton, 0, 1, 1);
    key.pointerPressed(kLeftButton, 0, 1, 1);
    key.pointerReleased(kLeftButton, 0, 1, 1);
    EXPECT_EQ(log, (Log{"down key 1 15,15", "up key 1 15,15", "click key"}));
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
    EXPECT_TRUE(key.pointerPressed(kLeftButton, 0, 10, 10));
    EXPECT_FALSE(key.pointerReleased(kLeftButton, 0, 10, 10));
    EXPECT_EQ(log, (Log{"down key 1 150,150", "up key 1 150,150"}));
    EXPECT_EQ(key.buttonsHeld(), 0);

    TextBox& field = form.textBox(kField);
    field.onKeyPress += [&](char16_t code) {
        log.push_back(std::string(1, char(code)));
        form.unload();
    };
    // The keypad's decimal key types the point, whatever the keyboard layout gives it.
    EXPECT_FALSE(field.typed(u',', true));
    EXPECT_EQ(log.back(), ".");
    EXPECT_FALSE(field.typed(u'1'));  // nothing reaches an unloaded window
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

    form.systemMoved(400, 300);
    EXPECT_EQ(form.left(), twipsFromPixels(400));
    EXPECT_EQ(form.top(), twipsFromPixels(300));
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
    second.unload();
    EXPECT_EQ(log, Log{});
    null::runPending();
    EXPECT_EQ(log, Log{"program ends"});
}

}  // namespace
}  // namespace zolt
