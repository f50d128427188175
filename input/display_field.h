#pragma once
// The display field's own rules, and a field without a toolkit that keeps them.

#include <functional>
#include <string>

#include "engine/calculator.h"

namespace zolt {

enum class WindowKind { Standard, Simple };

// The standard window's field holds 14 characters, the simple window's 16.
constexpr std::size_t displayLimit(WindowKind kind) {
    return kind == WindowKind::Standard ? 14 : 16;
}

// The display rule, run after every change of the text: an empty text ends the number being entered
// (no decimal point yet), and a zero before a single digit gives way to that digit ("07" -> "7").
void applyDisplayRule(DisplayPort& field, CalcState& state);

// A one-line field with a length limit that reports each change of its text, nested inside the write.
class DisplayField final : public DisplayPort {
public:
    explicit DisplayField(std::size_t maxLength) : maxLength_(maxLength) {}

    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    std::size_t maxLength() const override { return maxLength_; }

    void reset() { text_.clear(); }  // a freshly loaded field: empty, and no change reported
    std::function<void()> onChange;

private:
    std::size_t maxLength_;
    std::string text_;
};

}  // namespace zolt
