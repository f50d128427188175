// A long run of the real windows on the offscreen platform: random clicks on keys, labels and backgrounds,
// drags, typed keys of the table and any other code, window switches, hide and more, the about window
// opened, closed and timed out. Message boxes are the real ones, answered as a user would; the end of the
// program is recorded and the run goes on. After every step the display is checked; at the end the
// program has as many widgets as after it was loaded, and resident memory has grown by no more than a
// bound in the second half of the run, once what is made only once has been made.
//
// ZOLT_SOAK_EVENTS sets the number of steps (default 5000), ZOLT_SOAK_START the generator's start value.

#include <QMessageBox>
#include <QPushButton>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/number_text.h"
#include "input/key_table.h"
#include "modal_guard.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/typed_character.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

namespace {

long residentKiB() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

int envOr(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The real message box, answered by its OK button as soon as it is up; everything else is recorded.
struct AnsweredOutside final : MessageBoxPort, ProgramStartPort {
    int shown = 0, answered = 0, started = 0, ends = 0, lastWindowGone = 0, menus = 0;
    MessageBoxPort* realBox = systemPorts().messageBox;  // taken before the ports are replaced
    ScopedSystemPorts ports{SystemPorts{this, this, [this] { ++ends; }, [this] { ++lastWindowGone; }}};

    void showMessage(std::string_view text, std::string_view title) override {
        expectModalBoxes();
        ++shown;
        answerWhenUp();
        realBox->showMessage(text, title);
    }
    void answerWhenUp() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return answerWhenUp();
            ++answered;
            box->button(QMessageBox::Ok)->click();
        });
    }
    bool startProgram(std::string_view, WindowStyle) override {
        ++started;
        return true;
    }
    bool openTarget(std::string_view) override {
        ++started;
        return true;
    }
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    AnsweredOutside outside;
    ManualClock clock;  // the about window's timer ticks when the run moves the clock
    std::unique_ptr<Program> program;
    std::mt19937 random{static_cast<std::mt19937::result_type>(envOr("ZOLT_SOAK_START", 20261212))};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    CalculatorForm* calculatorWindow() {
        if (program->main().isLoaded()) return &program->main();
        if (program->simple().isLoaded()) return &program->simple();
        return nullptr;
    }

    // Qt's own widget for the screen, made once when a menu first asks where the screen is, is not ours.
    static qsizetype liveWidgets() {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::count_if(widgets.begin(), widgets.end(),
                             [](const QWidget* w) { return w->windowType() != Qt::Desktop; });
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What must hold after every step; empty when it does.
    QString fault() {
        if (program->main().isLoaded() == program->simple().isLoaded()) return "not one calculator window";
        if (QApplication::activeModalWidget() != nullptr) return "a dialog left open";
        if (QApplication::activePopupWidget() != nullptr) return "a menu left open";
        if (outside.answered != outside.shown) return "a message box not answered";
        if (Module1::DragFlag != 0) return "a drag left on";
        CalculatorForm& window = *calculatorWindow();
        const TextBox& display = window.textBox(sr);
        const QString text = qs(display.text());
        const WindowKind kind = &window == &program->main() ? WindowKind::Standard : WindowKind::Simple;
        if (display.text().size() > displayLimit(kind)) return "display longer than its limit: " + text;
        if (static_cast<QLineEdit*>(nativeWidget(display))->text() != text)
            return "the screen shows another text";
        if (text.isEmpty() && window.calculation().decimalPoint) return "empty display with a decimal point";
        if (!text.isEmpty()) {
            bool digit = false;
            for (const QChar c : text) {
                if (c.isDigit())
                    digit = true;
                else if (!QStringLiteral(" -+.E").contains(c))
                    return "not a number: " + text;
            }
            if (!digit || !std::isfinite(readNumber(text.toStdString()))) return "not a number: " + text;
        }
        return {};
    }

    // A point of a control's visible part, in its window's coordinates.
    QPoint pointOn(QWidget* window, QWidget* control) {
        const QRect visible = control->geometry() & window->rect();
        return {visible.left() + below(visible.width()), visible.top() + below(visible.height())};
    }

    void clickAt(QWidget* window, QPoint point, Qt::MouseButton button) {
        const QPointer<QWidget> target(window);
        QTest::mouseMove(window, point);
        QTest::mousePress(window, button, {}, point);
        if (target.isNull() || !target->isVisible()) return;
        // Now and then the pointer wanders before the release: a drag, or a press taken off its key.
        if (below(4) == 0) {
            point += QPoint(below(41) - 20, below(41) - 20);
            QTest::mouseMove(target, point);
        }
        if (!target.isNull() && target->isVisible()) QTest::mouseRelease(target, button, {}, point);
    }

    void clickSomewhere(Form& form) {
        QWidget* window = nativeWidget(form);
        const Qt::MouseButton button = below(10) == 0 ? Qt::RightButton : Qt::LeftButton;
        QList<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->geometry().intersects(window->rect())) controls << child;
        if (below(8) == 0 || controls.isEmpty()) {
            // The background, where nothing lies on it.
            for (int tries = 0; tries < 20; ++tries) {
                const QPoint point(below(window->width()), below(window->height()));
                if (window->childAt(point) == nullptr) return clickAt(window, point, button);
            }
            return;
        }
        QWidget* control = controls[below(int(controls.size()))];
        clickAt(window, pointOn(window, control), button);
    }

    char16_t anyCode() {
        if (below(4) == 0) return static_cast<char16_t>(below(0x10000));
        const auto choice = std::size_t(below(int(kKeyTable.size()) + 1));
        return choice < kKeyTable.size() ? kKeyTable[choice].code : kSwitchWindow;
    }

    void step() {
        CalculatorForm& window = *calculatorWindow();
        const int choice = below(100);
        if (choice < 50) {
            typeCharacter(nativeWidget(window.textBox(sr)), anyCode());
        } else if (choice < 95) {
            clickSomewhere(window);
        } else if (program->about().isLoaded()) {
            if (choice < 98)
                clickSomewhere(program->about());
            else
                clock.advance(program->about().timer(controls::frmabout::Timer1).interval());
        }
        settle();
        // The display's menu (right button) is left as a user leaves it, with Escape.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            ++outside.menus;
            QTest::keyClick(menu, Qt::Key_Escape);
            settle();
        }
        // The program was told to end, or lost its last window: as if started anew, with a window shown.
        if (calculatorWindow() == nullptr) program->main().show();
    }

private slots:
    void randomUse() {
        const int events = envOr("ZOLT_SOAK_EVENTS", 5000);
        Module1::DragFlag = 0;
        program = std::make_unique<Program>();
        program->start();
        clock.advance(program->head().timer(controls::frmhead::Timer1).interval());
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->main())));
        settle();
        const qsizetype widgetsAfterLoad = liveWidgets();
        const long memoryAfterLoad = residentKiB();

        long memoryHalfway = memoryAfterLoad;
        for (int i = 0; i < events; ++i) {
            if (i == events / 2) memoryHalfway = residentKiB();
            step();
            const QString found = fault();
            if (!found.isEmpty()) QFAIL(qPrintable(QStringLiteral("after step %1: %2").arg(i).arg(found)));
        }

        // Back to the state after load: the about window closed, the standard window shown.
        program->about().unload();
        if (!program->main().isLoaded()) typeCharacter(nativeWidget(program->simple().textBox(sr)), u'm');
        settle();
        QVERIFY(program->main().isLoaded());
        QCOMPARE(liveWidgets(), widgetsAfterLoad);
        const long memoryAfter = residentKiB();
        // Printed past the test log, which stops printing after its first 2000 messages.
        std::printf(
            "%d steps: %d message boxes answered, %d menus closed, %d outside programs, %d ends of the "
            "program, %d times no window left\n",
            events, outside.answered, outside.menus, outside.started, outside.ends, outside.lastWindowGone);
        std::printf(
            "resident memory: %ld KiB after load, %ld KiB halfway, %ld KiB at the end, growth %ld KiB, %ld "
            "KiB in "
            "the second half\n",
            memoryAfterLoad, memoryHalfway, memoryAfter, memoryAfter - memoryAfterLoad,
            memoryAfter - memoryHalfway);
        std::fflush(stdout);
        // The first steps settle what is made once (the first message box, the menu, the fonts' caches); a
        // leak grows with every step after them. Under the address sanitizer freed memory is held back on
        // purpose, and its leak checker looks at every block instead.
#ifndef __SANITIZE_ADDRESS__
        constexpr long kSecondHalfKiB = 2048;
        QVERIFY2(memoryAfter - memoryHalfway <= kSecondHalfKiB,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB in the second half of the run")
                                .arg(memoryAfter - memoryHalfway)));
#endif
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
