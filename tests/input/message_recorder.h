#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/calculator_window.h"

namespace zolt {

inline void PrintTo(const CalcState& state, std::ostream* out) {
    *out << "{accumulator " << (state.accumulator ? std::to_string(*state.accumulator) : "none")
         << ", pending " << static_cast<int>(state.pending) << ", result " << state.result << ", point "
         << state.decimalPoint << '}';
}

}  // namespace zolt

namespace zolt::testing_support {

// Records each message with the display text at the moment it was shown.
struct MessageRecorder final : MessageSink {
    struct Shown {
        Message message;
        std::string displayThen;
        bool operator==(const Shown&) const = default;
    };
    const CalculatorWindow* window = nullptr;
    std::vector<Shown> shown;

    void show(Message message) override { shown.push_back({message, window ? window->text() : ""}); }
};

// A loaded calculator window driven by typed characters: "12+3\r" types 1, 2, +, 3 and Enter.
struct TypedWindow {
    MessageRecorder messages;
    CalculatorWindow window;

    explicit TypedWindow(WindowKind kind = WindowKind::Standard) : window(kind, messages) {
        messages.window = &window;
        window.load();
    }
    TypedWindow& type(std::string_view keys) {
        for (const char key : keys) window.keyPress(static_cast<char16_t>(static_cast<unsigned char>(key)));
        return *this;
    }
    std::string text() const { return window.text(); }
    const CalcState& state() const { return window.state(); }
};

}  // namespace zolt::testing_support

namespace zolt::testing_support {

// One row of a key table test: the keys typed on a fresh window, the display and the messages they leave;
// on both windows unless the row names one (where the display's width matters).
struct KeyRow {
    const char* name;
    std::string keys;
    std::string display;
    std::vector<MessageRecorder::Shown> messages = {};
    std::optional<WindowKind> kind = std::nullopt;
};

inline void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.name;
}

inline std::string rowName(const ::testing::TestParamInfo<KeyRow>& row) {
    return row.param.name;
}

inline void expectRow(const KeyRow& row) {
    const std::vector<WindowKind> kinds =
        row.kind ? std::vector{*row.kind} : std::vector{WindowKind::Standard, WindowKind::Simple};
    for (const WindowKind kind : kinds) {
        const char* window = kind == WindowKind::Standard ? "standard" : "simple";
        TypedWindow w(kind);
        w.type(row.keys);
        EXPECT_EQ(w.text(), row.display) << window << ", keys \"" << row.keys << '"';
        EXPECT_EQ(w.messages.shown, row.messages) << window << ", keys \"" << row.keys << '"';
        EXPECT_FALSE(w.text().empty() && w.state().decimalPoint) << "an empty display holds no decimal point";
    }
}

}  // namespace zolt::testing_support
