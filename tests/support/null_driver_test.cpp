// The behaviour rows on the null back end: the program's windows, the core and its delivery rules without
// any window system, so that the rows run under the sanitizers too. The driver reports input as a window
// system would: to the control under the pointer (the last laid out on top), or to the one holding it.

#include <gtest/gtest.h>

#include "assets/resources.h"
#include "platform/application.h"
#include "platform/input_calls.h"
#include "platform/null/null_backend.h"
#include "platform/twips.h"
#include "platform/window_state.h"
#include "tests/support/behaviour.h"
#include "tests/support/outside_recorder.h"
#include "ui/drag_flag.h"
#include "ui/program.h"

namespace zolt::testing {
namespace {

struct Hit {
    MouseTarget* target;
    double x, y;  // from the target's corner
};

class NullDriver final : public BehaviourDriver {
public:
    explicit NullDriver(OutsideRecorder& outside) : outside_(outside) {}

    void advance(int milliseconds) override { null::advance(milliseconds); }
    bool waitShown(Form& window) override {
        null::runPending();
        return null::windowOf(window) != nullptr && null::windowOf(window)->shown;
    }
    void press(Form& window, int x, int y, int button) override {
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
            TextBox* box = focused(window);
            if (box == nullptr) return;
            inputKeyTyped(*box, char16_t(static_cast<unsigned char>(key)));
            null::runPending();
        }
    }
    std::string display(Form& window) override {
        const null::NullControl* field = null::controlOf(window.textBox(TextBoxName{"sr"}));
        return field != nullptr ? field->shown : "(not loaded)";
    }
    ScreenPlace place(Form& window) override {
        const PixelRect at = null::windowOf(window)->geometry;
        return {at.x, at.y, at.width, at.height};
    }
    std::vector<std::string> takeOutside() override {
        null::runPending();
        return outside_.take();
    }

private:
    // The control under the point, the last laid out first (it lies on top); else the window itself.
    static Hit under(Form& window, int x, int y) {
        const auto& controls = window.controls();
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

class NullBehaviour : public ::testing::TestWithParam<CompiledRow> {};

TEST_P(NullBehaviour, Row) {
    installResources(kResources);
    null::setAvailableArea({0, 0, 1280, 1024});
    Module1::DragFlag = 0;
    OutsideRecorder outside;
    NullDriver driver(outside);
    std::string failure;
    {
        Program program;
        failure = runBehaviour(GetParam(), program, driver, false);
    }
    null::runPending();
    EXPECT_EQ(failure, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, NullBehaviour, ::testing::ValuesIn(compiledRows()),
                         [](const ::testing::TestParamInfo<CompiledRow>& row) {
                             return rowName(row.param.name);
                         });

}  // namespace
}  // namespace zolt::testing
