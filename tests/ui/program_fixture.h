#pragma once
// A whole program on the offscreen platform, its outside effects recorded: every message box, program
// start, opened target and the end of the program lands in `outside` instead of on the screen.

#define QTEST_QPA_MOUSE_HANDLING
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "platform/fonts.h"
#include "platform/ports.h"
#include "ui/drag_flag.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"
#include "ui/program.h"

namespace zolt::testing {

struct Outside final : MessageBoxPort, ProgramStartPort {
    QStringList log;
    ScopedSystemPorts ports{
        SystemPorts{this, this, [this] { log << "end now"; }, [this] { log << "program ends"; }}};

    void showMessage(const QString& text, const QString& title) override { log << title + ": " + text; }
    bool startProgram(const QString& commandLine, int windowStyle) override {
        log << QStringLiteral("start %1 (style %2)").arg(commandLine).arg(windowStyle);
        return true;
    }
    bool openTarget(const QString& target) override {
        log << "open " + target;
        return true;
    }
    QStringList take() { return std::exchange(log, {}); }
};

class ProgramFixture {
public:
    ProgramFixture() {
        installBundledFonts();  // as the program does before its first window
        Module1::DragFlag = 0;
    }

    Outside outside;
    std::unique_ptr<Program> program = std::make_unique<Program>();

    // A program as if just started, with nothing recorded yet.
    void restart() {
        program = std::make_unique<Program>();
        Module1::DragFlag = 0;
        outside.log.clear();
    }

    // Shows a window as the program would, and waits until it is on the screen.
    static bool showAndWait(Form& form) {
        form.show();
        return QTest::qWaitForWindowExposed(form.widget());
    }

    // The centre of a control, in its window's coordinates.
    static QPoint centreOf(Form& form, const char* control) {
        const QWidget* widget = find(form, control);
        return widget->mapTo(form.widget(), widget->rect().center());
    }
    static void press(Form& form, const char* control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(form.widget(), centreOf(form, control));
        QTest::mousePress(form.widget(), button, {}, centreOf(form, control));
    }
    static void release(Form& form, const char* control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(form.widget(), button, {}, centreOf(form, control));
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
                QTest::keyClick(form.textBox("sr").widget(), special);
            else
                QTest::keyClick(form.textBox("sr").widget(), key.toLatin1());
        }
    }
    static QString display(Form& form) { return form.textBox("sr").text(); }

private:
    static QWidget* find(Form& form, const char* control) {
        auto* widget = form.widget()->findChild<QWidget*>(QString::fromLatin1(control));
        if (!widget) qFatal("no control %s", control);
        return widget;
    }
};

}  // namespace zolt::testing
