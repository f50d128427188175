#pragma once
// What the standard and the simple window share: each is the view of a calculator window, showing its
// display in the field `sr` and handing it every key; the operator and equals keys, the pressed faces, the
// focus rule and the three links.

#include <span>
#include <string_view>

#include "assets/layouts.h"
#include "engine/calculator.h"
#include "input/calculator_window.h"
#include "platform/form.h"

namespace zolt {

class Program;

class CalculatorForm : public Form, private DisplayView {
public:
    const CalcState& calculation() const { return window_.state(); }

private:
    class Messages final : public MessageSink {
    public:
        void show(Message message) override;
    };
    Messages messages_;
    CalculatorWindow window_;

    void showText(std::string_view text) override;

protected:
    // `keys`: what each of the window's keys presses.
    CalculatorForm(const FormLayout& layout, std::span<const KeyLayout> keys, WindowKind kind,
                   Program& program);

    // Unloads this window, then shows the other calculator window.
    void switchWindow();
    virtual CalculatorForm& otherWindow() = 0;

    // Both windows are dragged by their background.
    void Form_MouseDown(const MouseArgs& pointer);
    void Form_MouseMove(const MouseArgs& pointer);
    void Form_MouseUp();

    void Labelabout_Click();
    void Labelhelp_Click();
    void Labelpage_Click();

    Program& program_;

private:
    void sr_LostFocus();
    void sr_KeyPress(char16_t code);
};

}  // namespace zolt
