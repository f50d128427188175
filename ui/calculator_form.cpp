#include "calculator_form.h"

#include "assets/layouts.h"
#include "input/key_table.h"
#include "platform/ports.h"
#include "ui/drag_flag.h"
#include "ui/frmabout.h"
#include "ui/links.h"
#include "ui/pressed_look.h"
#include "ui/program.h"

namespace zolt {

using namespace controls::calculator;

CalculatorForm::CalculatorForm(const FormLayout& layout, std::span<const KeyLayout> keys, WindowKind kind,
                               Program& program)
    : Form(layout), window_(kind, messages_, this), program_(program) {
    onLoad += [this] { window_.load(); };
    onMouseDown += [this](const MouseArgs& pointer) { Form_MouseDown(pointer); };
    onMouseMove += [this](const MouseArgs& pointer) { Form_MouseMove(pointer); };
    onMouseUp += [this](const MouseArgs&) { Form_MouseUp(); };

    // A key with a pressed face shows it from press to release, whatever else the key does.
    for (PictureBox* key : pictureBoxes()) {
        PictureBox* face = key->pressedFace();
        if (face == nullptr) continue;
        const auto exchange = [this, key, face](const MouseArgs&) {
            exchangePictures(*key, *face, pictureBox(Pic));
        };
        key->onMouseDown += exchange;
        key->onMouseUp += exchange;
    }

    // Each key presses the calculator key that the window's table gives it, as its typed character does.
    for (const KeyLayout& row : keys) {
        Control& key = control(row.control);
        const CalculatorKey pressed = row.key;
        if (row.on == PressedOn::MouseDown)
            key.onMouseDown += [this, pressed](const MouseArgs&) { window_.calculator().press(pressed); };
        else
            key.onClick += [this, pressed] { window_.calculator().press(pressed); };
    }

    label(Labelabout).onClick += [this] { Labelabout_Click(); };
    label(Labelhelp).onClick += [this] { Labelhelp_Click(); };
    label(Labelpage).onClick += [this] { Labelpage_Click(); };

    textBox(sr).onLostFocus += [this] { sr_LostFocus(); };
    textBox(sr).onKeyPress += [this](char16_t code) { sr_KeyPress(code); };
}

void CalculatorForm::showText(std::string_view text) {
    textBox(sr).setText(text);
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

void CalculatorForm::Labelabout_Click() {
    program_.about().show();
}
void CalculatorForm::Labelhelp_Click() {
    openLink(Link::HelpFile);
}
void CalculatorForm::Labelpage_Click() {
    openLink(Link::SoftwarePage);
}

void CalculatorForm::sr_LostFocus() {
    textBox(sr).setFocus();
}

void CalculatorForm::sr_KeyPress(char16_t code) {
    if (window_.keyPress(code) == KeyOutcome::SwitchWindow) switchWindow();
}

void CalculatorForm::Messages::show(Message message) {
    showMessage(messageText(message), kMessageTitle);
}

}  // namespace zolt
