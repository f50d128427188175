#pragma once
// What the standard and the simple window share: each owns a calculator whose display is its field `sr`,
// the operator and equals keys, the keyboard, the focus rule and the three links.

#include <string>

#include <QColor>

#include "engine/calculator.h"
#include "platform/form.h"

namespace zolt {

class Program;

class CalculatorForm : public Form {
public:
    const CalcState& calculation() const { return calculator_.state(); }

private:
    // The field on the loaded window is the calculator's display.
    class Display final : public DisplayPort {
    public:
        explicit Display(TextBox& sr) : sr_(sr) {}
        std::string text() const override;
        void setText(std::string_view text) override;
        std::size_t maxLength() const override;

    private:
        TextBox& sr_;
    };
    class Messages final : public MessageSink {
    public:
        void show(Message message) override;
    };

    Display display_;
    Messages messages_;

protected:
    CalculatorForm(const FormLayout& layout, Program& program);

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

    // The key shows its pressed face, parked in its twin, from press to release.
    void givePressedLook(const std::string& key, const std::string& twin);
    void exchangePicture(const std::string& key, const std::string& twin);
    // The label takes one text colour while pressed and another on release.
    static void colourWhilePressed(Label& label, const QColor& pressed, const QColor& resting);

    Program& program_;
    Calculator calculator_;

private:
    void sr_Change();
    void sr_LostFocus();
    void sr_KeyPress(char16_t code);
};

}  // namespace zolt
