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

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/event.h"
#include "platform/layout.h"
#include "platform/mouse.h"
#include "platform/timer.h"

namespace zolt {

class NativeWindow;

class Form : public MouseTarget {
public:
    explicit Form(const FormLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string_view name() const { return layout_.name; }
    const FormLayout& layout() const { return layout_; }

    void load();    // nothing when loaded already; runs onLoad last
    void show();    // loads when not loaded, then shows modeless, without owner, focus on the first tab stop
    void unload();  // may be called from the window's own handlers
    bool isLoaded() const { return window_ != nullptr; }

    // Windows loaded now, of all forms.
    static int loadedCount();

    // Position and size in twips. The window sits at the pixel truncation of what was set; the value
    // itself is kept, so that repeated drag steps do not lose the fractions. The position set is a
    // request: where the window manager, a panel or the user puts the window afterwards is read back, so
    // Left and Top are always where the window stands. A laid-out place that is not wholly on the
    // screen's available area is moved just enough to be.
    float left() const { return left_; }
    void setLeft(float twips);
    float top() const { return top_; }
    void setTop(float twips);
    float width() const { return width_; }
    void setWidth(float twips);
    float height() const { return height_; }
    void setHeight(float twips);
    float currentX() const { return currentX_; }
    void setCurrentX(float twips) { currentX_ = twips; }
    float currentY() const { return currentY_; }
    void setCurrentY(float twips) { currentY_ = twips; }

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

    // What the toolkit reports of the window: the system (a window manager, the user) moved it to (x, y)
    // logical pixels; a timer's interval passed (its place among the window's timers); the system asked
    // it to close.
    void systemMoved(int x, int y);
    void timerElapsed(std::size_t index);
    void closeRequested() { unload(); }

    // The window's native part while it is loaded, for the toolkit's own code and tests of it.
    NativeWindow* native() const { return window_.get(); }

private:
    friend class MouseTarget;
    const Form& window() const override { return *this; }
    double pixelWidth() const override;
    double pixelHeight() const override;
    Control* find(std::string_view name) const;
    void place();
    void moveWindow();

    const FormLayout& layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unique_ptr<NativeWindow> window_;
    unsigned loads_ = 0;  // counts the loads, so that a handler's unload and a new load are told apart
    // Positions asked of the window system and not yet reported back, oldest first: a report of one of
    // them is the system catching up with an earlier request, not a move by anyone else.
    std::vector<std::pair<int, int>> requested_;
    bool moving_ = false;  // inside our own move request

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0, currentX_ = 0, currentY_ = 0;
};

}  // namespace zolt
