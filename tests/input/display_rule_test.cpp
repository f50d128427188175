// The display as the calculator keeps it and its window shows it: cut to the window's width, ruled after
// every change, and shown through the view exactly once per change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/input/message_recorder.h"

namespace zolt {
namespace {

using testing_support::MessageRecorder;

struct RecordingView final : DisplayView {
    std::vector<std::string> shown;
    void showText(std::string_view text) override { shown.emplace_back(text); }
};

// A loaded window whose view records what it was given.
struct ViewedWindow {
    MessageRecorder messages;
    RecordingView view;
    CalculatorWindow window;

    explicit ViewedWindow(WindowKind kind = WindowKind::Standard) : window(kind, messages, &view) {
        window.load();
        view.shown.clear();
    }
    ViewedWindow& type(std::string_view keys) {
        for (const char key : keys) window.keyPress(static_cast<char16_t>(key));
        return *this;
    }
};

TEST(Display, EachWindowCutsToItsOwnWidth) {
    for (const auto& [kind, width] :
         {std::pair{WindowKind::Standard, 14u}, std::pair{WindowKind::Simple, 16u}}) {
        ViewedWindow w(kind);
        w.type("12345678901234567890");
        EXPECT_EQ(w.window.text(), std::string("12345678901234567890").substr(0, width));
        EXPECT_EQ(w.view.shown.size(), width) << "a digit on a full display is no change";
        EXPECT_EQ(w.view.shown.back(), w.window.text());
    }
}

// The view sees each text the display takes, after the rule: never "07", never a text the calculator does
// not hold.
TEST(Display, TheViewShowsEveryChangeAfterTheRule) {
    const struct {
        const char* keys;
        std::vector<std::string> shown;
    } cases[] = {
        {"07", {"0", "7"}}, {"00", {"0"}}, {"0.5", {"0", "0.", "0.5"}}, {"10", {"1", "10"}}, {".", {"0."}},
        {"2+", {"2", ""}},  {"\b", {}},  // clearing an empty display changes nothing
    };
    for (const auto& c : cases) {
        ViewedWindow w;
        w.type(c.keys);
        EXPECT_EQ(w.view.shown, c.shown) << c.keys;
    }
}

// An empty display ends the number being entered: a point can be typed again.
TEST(Display, EmptyDisplayEndsPointEntry) {
    ViewedWindow w;
    w.type("1.5+");
    EXPECT_FALSE(w.window.state().decimalPoint);
    w.type(".5");
    EXPECT_EQ(w.window.text(), "0.5");
}

TEST(Display, LoadShowsAnEmptyDisplay) {
    ViewedWindow w;
    w.type("12");
    w.window.load();
    EXPECT_EQ(w.window.text(), "");
    EXPECT_EQ(w.view.shown.back(), "");
}

}  // namespace
}  // namespace zolt
