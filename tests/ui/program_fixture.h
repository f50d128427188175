#pragma once
// A whole program on the offscreen platform, its outside effects recorded: every message box, program
// start, opened target and the end of the program lands in `outside` instead of on the screen.

#define QTEST_QPA_MOUSE_HANDLING
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "assets/colors.h"
#include "assets/layouts.h"
#include "assets/resources.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/ports.h"
#include "platform/qt/qt_access.h"
#include "tests/support/qt_recorder.h"
#include "ui/drag_flag.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"
#include "ui/program.h"

namespace zolt::testing {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ProgramFixture {
public:
    ProgramFixture() {
        installResources(kResources);  // as the program does before its first window
        Module1::DragFlag = 0;
    }

    Recorder outside;
    // The windows' timers tick on the test's clock, as the test moves it; never on the wall clock.
    ManualClock clock;
    std::unique_ptr<Program> program = std::make_unique<Program>();

    // Moves the test's clock by the timer's interval: a timer started now ticks.
    void tick(const Timer& timer) { clock.advance(timer.interval()); }

    // A program as if just started, with nothing recorded yet.
    void restart() {
        program = std::make_unique<Program>();
        Module1::DragFlag = 0;
        outside.take();
    }

    // Shows a window as the program would, and waits until it is on the screen.
    static bool showAndWait(Form& form) {
        form.show();
        return QTest::qWaitForWindowExposed(nativeWidget(form));
    }

    // The centre of a control, in its window's coordinates; controls by their names or by name texts.
    template <ControlKind Kind>
    static QPoint centreOf(Form& form, ControlName<Kind> control) {
        return centreOf(form, control.text);
    }
    template <ControlKind Kind>
    static void press(Form& form, ControlName<Kind> control, Qt::MouseButton button = Qt::LeftButton) {
        press(form, control.text, button);
    }
    template <ControlKind Kind>
    static void release(Form& form, ControlName<Kind> control, Qt::MouseButton button = Qt::LeftButton) {
        release(form, control.text, button);
    }
    template <ControlKind Kind>
    static void click(Form& form, ControlName<Kind> control) {
        click(form, control.text);
    }
    static QPoint centreOf(Form& form, const char* control) {
        const QWidget* widget = find(form, control);
        return widget->mapTo(nativeWidget(form), widget->rect().center());
    }
    static void press(Form& form, const char* control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(nativeWidget(form), centreOf(form, control));
        QTest::mousePress(nativeWidget(form), button, {}, centreOf(form, control));
    }
    static void release(Form& form, const char* control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(nativeWidget(form), button, {}, centreOf(form, control));
    }
    static void click(Form& form, const char* control) {
        press(form, control);
        release(form, control);
    }
    static void clickKeys(Form& form, const QStringList& controls) {
        for (const QString& control : controls) click(form, control.toUtf8().constData());
    }
    // Types into the display field, which has the focus.
    static void type(Form& form, const QString& keys) {
        for (const QChar key : keys) {
            const auto special = key == u'\r'   ? Qt::Key_Return
                                 : key == u'\b' ? Qt::Key_Backspace
                                                : Qt::Key_unknown;
            if (special != Qt::Key_unknown)
                QTest::keyClick(field(form), special);
            else
                QTest::keyClick(field(form), key.toLatin1());
        }
    }
    static QWidget* field(Form& form) { return nativeWidget(form.textBox(controls::calculator::sr)); }
    // What the display shows; the calculator's own text must be the same.
    static QString display(Form& form) {
        const QString shown = static_cast<QLineEdit*>(field(form))->text();
        const QString held = qs(form.textBox(controls::calculator::sr).text());
        if (shown != held) qFatal("the display shows %s but holds %s", qPrintable(shown), qPrintable(held));
        return shown;
    }

private:
    static QWidget* find(Form& form, const char* control) {
        auto* widget = nativeWidget(form)->findChild<QWidget*>(QString::fromLatin1(control));
        if (!widget) qFatal("no control %s", control);
        return widget;
    }
};

}  // namespace zolt::testing
