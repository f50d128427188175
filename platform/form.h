#pragma once
// A window without border or title bar, built from its layout. The window object exists once and lives
// for the whole run; load() builds its on-screen window and controls, unload() destroys them, and every
// later load starts again from the layout.
//
// A window unit derives from Form and wires its handlers once, in its constructor; they stay through
// every unload and load. Handlers are added to an event, never replace each other:
//     Frmabout::Frmabout() : Form(frmaboutLayout) {
//         label(aboutgb).onClick += [this] { aboutgb_Click(); };
//         timer(Timer1).onTimer += [this] { Timer1_Timer(); };
//         onLoad += [this] { Form_Load(); };
//     }

#include <memory>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/event.h"
#include "platform/layout.h"
#include "platform/mouse.h"
#include "platform/timer.h"

namespace zolt {

class WindowState;

class Form : public MouseTarget {
public:
    explicit Form(const FormLayout& layout);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string_view name() const { return layout_.name; }
    const FormLayout& layout() const { return layout_; }

    void load();    // nothing when loaded already; runs onLoad last
    void show();    // loads when not loaded, then shows modeless, without owner, focus on the first tab stop
    void unload();  // may be called from the window's own handlers
    bool isLoaded() const;

    // Windows loaded now, of all forms.
    static int loadedCount();

    // Position and size in twips. The window sits at the pixel truncation of what was set; the value
    // itself is kept, so that repeated drag steps do not lose the fractions. The position set is a
    // request: where the window manager, a panel or the user puts the window afterwards is read back, so
    // Left and Top are always where the window stands. A laid-out place that is not wholly on the
    // screen's available area is moved just enough to be, and so is a window when the screen changes.
    float left() const;
    void setLeft(float twips);
    float top() const;
    void setTop(float twips);
    float width() const;
    void setWidth(float twips);
    float height() const;
    void setHeight(float twips);
    float currentX() const;
    void setCurrentX(float twips);
    float currentY() const;
    void setCurrentY(float twips);

    // The controls by the names declared beside the layout; a control of any kind by its name.
    Control& control(std::string_view name) const;
    PictureBox& pictureBox(PictureName name) const;
    Label& label(LabelName name) const;
    TextBox& textBox(TextBoxName name) const;
    Timer& timer(TimerName name) const;
    std::vector<PictureBox*> pictureBoxes() const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    TextBox* firstTabStop() const;  // the text box with the lowest tab index; null for none

    Event<> onLoad;

    // The layer's own state of the window (platform/window_state.h), for its core and back ends.
    WindowState& state() const { return *state_; }

private:
    Control* find(std::string_view name) const;

    const FormLayout& layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unique_ptr<WindowState> state_;
};

}  // namespace zolt
