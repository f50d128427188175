#include "calculator_form.h"

#include "input/display_field.h"
#include "input/key_table.h"
#include "platform/ports.h"
#include "ui/drag_flag.h"
#include "ui/frmabout.h"
#include "ui/links.h"
#include "ui/picture_exchange.h"
#include "ui/program.h"

namespace zolt {

CalculatorForm::CalculatorForm(const FormLayout& layout, Program& program)
    : Form(layout), display_(textBox("sr")), program_(program), calculator_(display_, messages_) {
    onLoad = [this] { calculator_.formLoad(); };
    onMouseDown = [this](const MouseArgs& pointer) { Form_MouseDown(pointer); };
    onMouseMove = [this](const MouseArgs& pointer) { Form_MouseMove(pointer); };
    onMouseUp = [this](const MouseArgs&) { Form_MouseUp(); };

    const struct {
        const char* key;
        Operator op;
    } operators[] = {{"Picjs", Operator::Add},
                     {"Picjq", Operator::Subtract},
                     {"Piccy", Operator::Multiply},
                     {"Picc", Operator::Divide}};
    for (const auto& [key, op] : operators)
        pictureBox(key).onClick = [this, op = op] { calculator_.operatorKey(op); };
    pictureBox("Picdy").onClick = [this] { calculator_.equalsKey(); };

    label("Labelabout").onClick = [this] { Labelabout_Click(); };
    label("Labelhelp").onClick = [this] { Labelhelp_Click(); };
    label("Labelpage").onClick = [this] { Labelpage_Click(); };

    TextBox& sr = textBox("sr");
    sr.onChange = [this] { sr_Change(); };
    sr.onLostFocus = [this] { sr_LostFocus(); };
    sr.onKeyPress = [this](char16_t code) { sr_KeyPress(code); };
}

void CalculatorForm::Form_MouseDown(const MouseArgs& pointer) {
    startDrag(*this, pointer);
}
void CalculatorForm::Form_MouseMove(const MouseArgs& pointer) {
    dragWindow(*this, pointer);
}
void CalculatorForm::Form_MouseUp() {
    endDrag();
}

// A drag under way ends with its window: its release would reach no window, and the other window would
// then follow the pointer without a press.
void CalculatorForm::switchWindow() {
    endDrag();
    unload();
    otherWindow().show();
}

void CalculatorForm::givePressedLook(const std::string& key, const std::string& twin) {
    pictureBox(key).onMouseDown = [this, key, twin](const MouseArgs&) { exchangePicture(key, twin); };
    pictureBox(key).onMouseUp = [this, key, twin](const MouseArgs&) { exchangePicture(key, twin); };
}

void CalculatorForm::exchangePicture(const std::string& key, const std::string& twin) {
    exchangePictures(pictureBox(key), pictureBox(twin), pictureBox("Pic"));
}

void CalculatorForm::colourWhilePressed(Label& label, const QColor& pressed, const QColor& resting) {
    label.onMouseDown = [&label, pressed](const MouseArgs&) { label.setForeColor(pressed); };
    label.onMouseUp = [&label, resting](const MouseArgs&) { label.setForeColor(resting); };
}

void CalculatorForm::Labelabout_Click() {
    program_.about().show();
}
void CalculatorForm::Labelhelp_Click() {
    openLink(Link::HelpFile);
}
void CalculatorForm::Labelpage_Click() {
    openLink(Link::SoftwarePage);
}

void CalculatorForm::sr_Change() {
    applyDisplayRule(display_, calculator_.state());
}

void CalculatorForm::sr_LostFocus() {
    textBox("sr").setFocus();
}

void CalculatorForm::sr_KeyPress(char16_t code) {
    if (pressKey(calculator_, code) == KeyOutcome::SwitchWindow) switchWindow();
}

std::string CalculatorForm::Display::text() const {
    return sr_.text().toStdString();
}

void CalculatorForm::Display::setText(std::string_view text) {
    sr_.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::size_t CalculatorForm::Display::maxLength() const {
    return static_cast<std::size_t>(sr_.maxLength());
}

void CalculatorForm::Messages::show(Message message) {
    const std::string_view text = messageText(message);
    showMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                QString::fromUtf8(kMessageTitle.data(), static_cast<qsizetype>(kMessageTitle.size())));
}

}  // namespace zolt
