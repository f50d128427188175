#pragma once
// The layer's own state of a window: what the core keeps of it beside what the program sees, and the
// native parts while it is loaded. The core and the back ends read it; the windows' units never see it.
// Internal to the layer.

#include <memory>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zolt {

class WindowState {
public:
    // Position and size in twips, as set and as read back from the system.
    float left = 0, top = 0, width = 0, height = 0, currentX = 0, currentY = 0;
    // Counts the loads and unloads, so that a handler's unload and a new load are told apart.
    unsigned loads = 0;
    // While loaded: the native window, and each control's native part by its row in the layout.
    std::unique_ptr<NativeWindow> native;
    std::vector<std::unique_ptr<NativeControl>> controls;
    // Positions asked of the window system and not yet reported back, oldest first: a report of one of
    // them is the system catching up with an earlier request, not a move by anyone else.
    std::vector<std::pair<int, int>> requested;
    bool moving = false;  // inside our own move request
    // The text box that had the focus when the window was last left; it has it again when the window
    // becomes active.
    TextBox* focus = nullptr;
};

// Which load of its window a target is in, and whether that load still lasts: a handler may unload the
// window, and may even load it again.
class LoadMark {
public:
    explicit LoadMark(const Form& form) : form_(&form), load_(form.state().loads) {}
    bool lasts() const { return form_->isLoaded() && form_->state().loads == load_; }

private:
    const Form* form_;
    unsigned load_;
};

// The window a target is, or is on.
const Form& windowOf(const MouseTarget& target);

// A back end's own native parts, as its own types; null while the window is not loaded.
inline NativeWindow* nativeWindowOf(const Form& form) {
    return form.state().native.get();
}
NativeControl* nativeControlOf(const Control& control);
template <typename Native>
Native* nativeOf(const Form& form) {
    return dynamic_cast<Native*>(nativeWindowOf(form));
}
template <typename Native>
Native* nativeOf(const Control& control) {
    return dynamic_cast<Native*>(nativeControlOf(control));
}

}  // namespace zolt
