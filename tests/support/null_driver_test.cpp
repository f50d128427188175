// The behaviour rows on the null back end: the program's windows, the core and its delivery rules without
// any window system, so that the rows run under the sanitizers too. The driver reports input as a window
// system would: to the control under the pointer (the last laid out on top), or to the one holding it.

#include <gtest/gtest.h>

#include "assets/resources.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/input_calls.h"
#include "platform/null/null_backend.h"
#include "platform/twips.h"
#include "platform/window_state.h"
#include "tests/support/behaviour.h"
#include "tests/support/outside_recorder.h"
#include "tests/support/reader.h"
#include "ui/drag_flag.h"
#include "ui/program.h"

namespace zolt::testing {
namespace {

struct Hit {
    MouseTarget* target;
    double x, y;  // from the target's corner
};

// Plays behaviour steps on the null back end by calling the core's input entry points directly;
// each input is followed by runPending, so whatever it queued has run before the next step reads
// anything.
class NullDriver final : public BehaviourDriver {
public:
    explicit NullDriver(OutsideRecorder& outside) : outside_(outside) {}

    void advance(int milliseconds) override { null::advance(milliseconds); }
    bool waitShown(Form& window) override {
        null::runPending();
        // Pending work runs first, so a show queued by the last step is seen; a window the back
        // end never made counts as not shown.
        return null::windowOf(window) != nullptr && null::windowOf(window)->shown;
    }
    void press(Form& window, int x, int y, int button) override {
        // A press goes to whatever lies on top at the point, while move and release go to the
        // capture holder, so a drag that leaves a control keeps reporting to it.
        const Hit hit = under(window, x, y);
        inputPointerPressed(*hit.target, button, 0, hit.x, hit.y);
        null::runPending();
    }
    void moveTo(Form& window, int x, int y, int buttons) override {
        const Hit hit = holding(window, x, y);
        inputPointerMoved(*hit.target, buttons, 0, hit.x, hit.y);
        null::runPending();
    }
    void release(Form& window, int x, int y, int button) override {
        const Hit hit = holding(window, x, y);
        inputPointerReleased(*hit.target, button, 0, hit.x, hit.y);
        null::runPending();
    }
    void type(Form& window, std::string_view keys) override {
        for (const char key : keys) {
            // The focused box is found again before every key, so a key that moves the focus sends
            // the next keys to the new box; with no box focused the remaining keys are dropped.
            TextBox* box = focused(window);
            if (box == nullptr) return;
            inputKeyTyped(*box, char16_t(static_cast<unsigned char>(key)));
            null::runPending();
        }
    }
    std::string display(Form& window) override {
        // The display is the text box named sr, read as the back end last showed it; "(not
        // loaded)" when the back end holds no control for it.
        const null::NullControl* field = null::controlOf(window.textBox(TextBoxName{"sr"}));
        return field != nullptr ? field->shown : "(not loaded)";
    }
    ScreenPlace place(Form& window) override {
        const PixelRect at = null::windowOf(window)->geometry;
        return {at.x, at.y, at.width, at.height};
    }
    std::vector<std::string> takeOutside() override {
        // Pending work runs first so effects still queued reach the recorder before the log is
        // emptied.
        null::runPending();
        return outside_.take();
    }

private:
    // The control under the point, the last laid out first (it lies on top); else the window itself.
    static Hit under(Form& window, int x, int y) {
        const auto& controls = window.controls();
        // Walked in reverse so that where controls overlap the later one wins: a control at 40, 20
        // pixels, 30 wide and 20 high, takes the point (50, 30) as (10, 10).
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            const ControlLayout& l = (*it)->layout();
            const int left = pixelsFromTwips(l.left), top = pixelsFromTwips(l.top);
            if (x >= left && y >= top && x < left + pixelsFromTwips(l.width) &&
                y < top + pixelsFromTwips(l.height))
                return {it->get(), double(x - left), double(y - top)};
        }
        return {&window, double(x), double(y)};
    }
    // The target holding the pointer, as a window system delivers to the capture; else the one under it.
    static Hit holding(Form& window, int x, int y) {
        if (window.buttonsHeld() != 0) return {&window, double(x), double(y)};
        // Unlike under, this walks forward: the first control in layout order with any button held
        // takes the input, even when the point has left it.
        for (const auto& control : window.controls()) {
            if (control->buttonsHeld() == 0) continue;
            const ControlLayout& l = control->layout();
            return {control.get(), double(x - pixelsFromTwips(l.left)), double(y - pixelsFromTwips(l.top))};
        }
        return under(window, x, y);
    }
    static TextBox* focused(Form& window) {
        for (const auto& control : window.controls()) {
            auto* box = dynamic_cast<TextBox*>(control.get());
            if (box != nullptr && box->hasFocus()) return box;
        }
        return nullptr;
    }

    OutsideRecorder& outside_;
};

// Reads what the core tells every system's screen readers, as the systems' own readers are given it.
class NullReader final : public ReaderDriver {
public:
    std::string caption(Form& window) override { return window.layout().caption; }
    std::vector<std::string> elements(Form& window) override {
        std::vector<std::string> found;
        // Controls with an empty accessible name are left out; each other one becomes "role name",
        // in the order accessibleControls gives.
        for (const Control* control : accessibleControls(window)) {
            const AccessibleControl element = accessibleOf(*control);
            if (!element.name.empty()) found.push_back(roleName(element.role) + " " + element.name);
        }
        return found;
    }
    std::string value(Form& window) override {
        // The display is found by its accessible name, not by its control name; "(none)" when no
        // visible control carries it.
        const Control* field = named(window, "计算结果");
        return field != nullptr ? accessibleState(*field).value : "(none)";
    }
    std::vector<std::string> states(Form& window, const std::string& name) override {
        const Control* element = named(window, name);
        // A lone "(none)" stands for a missing element, so a step expecting any states fails on
        // it, and so does one expecting none.
        if (element == nullptr) return {"(none)"};
        const AccessibleState state = accessibleState(*element);
        std::vector<std::string> has;
        if (state.focusable) has.emplace_back("focusable");
        if (state.focused) has.emplace_back("focused");
        if (state.readOnly) has.emplace_back("readonly");
        if (state.pressed) has.emplace_back("pressed");
        return has;
    }
    bool hasAction(Form& window, const std::string& name) override {
        const Control* element = named(window, name);
        return element != nullptr && defaultActionName(accessibleOf(*element).role) != nullptr;
    }
    bool act(Form& window, const std::string& name) override {
        Control* element = named(window, name);
        // False when no visible element has the name or the core does not perform the action;
        // otherwise pending work runs, so the action's effects are in place on return.
        if (element == nullptr || !doDefaultAction(*element)) return false;
        null::runPending();
        return true;
    }

private:
    static std::string roleName(AccessibleRole role) {
        switch (role) {
            case AccessibleRole::Button: return "button";
            case AccessibleRole::Link: return "link";
            case AccessibleRole::Text: return "text";
            case AccessibleRole::Display: return "field";
            case AccessibleRole::Graphic: return "graphic";
        }
        return "?";
    }
    static Control* named(Form& window, const std::string& name) {
        for (const auto& control : window.controls()) {
            const AccessibleControl element = accessibleOf(*control);
            // Hidden elements never match; the first visible one in layout order with the name
            // wins.
            if (!element.hidden && element.name == name) return control.get();
        }
        return nullptr;
    }
};

// A fresh program on the null back end, its outside effects recorded.
class NullProgram {
public:
    NullProgram() {
        installResources(kResources);
        // Every program starts against the same 1280 by 1024 available area, so window places come
        // out alike in every run.
        null::setAvailableArea({0, 0, 1280, 1024});
        // The drag flag lives outside any program object, so it is cleared here before each row.
        Module1::DragFlag = 0;
    }
    ~NullProgram() {
        // The program goes first and pending work then runs while the recorder still exists, so
        // effects of tearing the windows down are still recorded.
        program.reset();
        null::runPending();
    }
    // Declaration order matters: the recorder exists before the driver holding a reference to it
    // and before the program, whose effects it must catch from the start.
    OutsideRecorder outside;
    NullDriver driver{outside};
    NullReader reader;
    std::unique_ptr<Program> program = std::make_unique<Program>();
};

class NullBehaviour : public ::testing::TestWithParam<CompiledRow> {};

TEST_P(NullBehaviour, Row) {
    NullProgram run;
    EXPECT_EQ(runBehaviour(GetParam(), *run.program, run.driver, false), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, NullBehaviour, ::testing::ValuesIn(compiledRows()),
                         [](const ::testing::TestParamInfo<CompiledRow>& row) {
                             return rowName(row.param.name);
                         });

class NullWindowsRead : public ::testing::TestWithParam<AccessibleWindowRow> {};

TEST_P(NullWindowsRead, AsTheTableSays) {
    NullProgram run;
    EXPECT_EQ(readWindow(GetParam(), *run.program, run.driver, run.reader), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, NullWindowsRead, ::testing::ValuesIn(accessibleWindows()),
                         [](const ::testing::TestParamInfo<AccessibleWindowRow>& row) {
                             return row.param.window;
                         });

class NullReaderSessions : public ::testing::TestWithParam<AccessibilityRow> {};

TEST_P(NullReaderSessions, Row) {
    NullProgram run;
    EXPECT_EQ(runReader(GetParam(), *run.program, run.driver, run.reader), "");
    // A reader session must not reach outside the windows at all.
    EXPECT_EQ(run.outside.take(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, NullReaderSessions, ::testing::ValuesIn(accessibilityRows()),
                         [](const ::testing::TestParamInfo<AccessibilityRow>& row) {
                             return rowName(row.param.name);
                         });

}  // namespace
}  // namespace zolt::testing
