/*
 * Carries out behaviour-row steps on Qt by sending QTest mouse and key events to the form's native
 * widget, as a user's input would arrive. The pointer's button number becomes a Qt button, and
 * typing reuses the fixture's key translation. Time moves only on the shared ManualClock, with
 * pending events processed afterwards so timers that came due fire before the next step. The
 * driver holds references to the fixture's Recorder and clock, so both must outlive it.
 */
#pragma once
// The behaviour rows' driver on Qt: the pointer and the keys through Qt's event delivery, as a user's would
// come; the timers on the test's clock.

#include "tests/support/behaviour.h"
#include "tests/ui/program_fixture.h"

namespace zolt::testing {

// Only the right and middle constants are mapped; every other value, including unknown ones,
// becomes the left button.
inline Qt::MouseButton qtButton(int button) {
    return button == kRightButton    ? Qt::RightButton
           : button == kMiddleButton ? Qt::MiddleButton
                                     : Qt::LeftButton;
}

class QtDriver final : public BehaviourDriver {
public:
    QtDriver(Recorder& outside, ManualClock& clock) : outside_(outside), clock_(clock) {}

    void advance(int milliseconds) override {
        // Processing events after moving the clock lets timers that are now due run before the
        // row's next step.
        clock_.advance(milliseconds);
        QCoreApplication::processEvents();
    }
    bool waitShown(Form& window) override { return QTest::qWaitForWindowExposed(nativeWidget(window)); }
    void press(Form& window, int x, int y, int button) override {
        // The pointer moves to the point before pressing, so the widget gets the move first, as
        // real input would.
        QTest::mouseMove(nativeWidget(window), QPoint(x, y));
        QTest::mousePress(nativeWidget(window), qtButton(button), {}, QPoint(x, y));
    }
    // A move carries no button, so the last argument is unused.
    void moveTo(Form& window, int x, int y, int) override {
        QTest::mouseMove(nativeWidget(window), QPoint(x, y));
    }
    void release(Form& window, int x, int y, int button) override {
        QTest::mouseRelease(nativeWidget(window), qtButton(button), {}, QPoint(x, y));
    }
    void type(Form& window, std::string_view keys) override {
        ProgramFixture::type(window, QString::fromUtf8(keys.data(), qsizetype(keys.size())));
    }
    std::string display(Form& window) override {
        // Reads the field's text directly, without the fixture's check that the calculator holds
        // the same text.
        return static_cast<QLineEdit*>(ProgramFixture::field(window))->text().toStdString();
    }
    ScreenPlace place(Form& window) override {
        // The native widget's geometry, in logical pixels, relative to the screen for a top-level
        // window.
        const QRect geometry = nativeWidget(window)->geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    std::vector<std::string> takeOutside() override {
        QCoreApplication::processEvents();  // the end-of-program check of a handler's unload
        return outside_.outside.take();
    }

private:
    Recorder& outside_;
    ManualClock& clock_;
};

}  // namespace zolt::testing
