// The about window: one at a time, closed by its label or by its timer, with a link to the home page.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class AboutWindowTest : public QObject, ProgramFixture {
    Q_OBJECT

    Frmabout& about() { return program->about(); }
    Timer& timer() { return about().timer(controls::frmabout::Timer1); }

private slots:
    void init() {
        restart();
        QVERIFY(showAndWait(program->main()));
        click(program->main(), "Labelabout");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(about())));
        outside.take();
    }
    void cleanup() { program.reset(); }

    // A second click shows the same window and leaves its timer running as it was.
    void onlyOneAtATime() {
        QWidget* first = nativeWidget(about());
        clock.advance(3000);
        click(program->main(), "Labelabout");
        QCOMPARE(nativeWidget(about()), first);
        clock.advance(2999);
        QVERIFY(about().isLoaded());
        clock.advance(1);
        QVERIFY(!about().isLoaded());
        click(program->main(), "Labelabout");
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(
            std::count_if(windows.begin(), windows.end(),
                          [](const QWidget* w) { return w->isVisible() && w->objectName() == "Frmabout"; }),
            1);
    }

    // Its timer closes it after six seconds; a new window starts a fresh one.
    void reopensWithAFreshTimer() {
        QCOMPARE(timer().interval(), 6000);
        clock.advance(6000);
        QVERIFY(!about().isLoaded());
        clock.advance(1000);
        click(program->main(), "Labelabout");
        QVERIFY(about().isLoaded());
        QVERIFY(timer().isRunning());
        clock.advance(5999);
        QVERIFY(about().isLoaded());
        clock.advance(1);
        QVERIFY(!about().isLoaded());
    }

    // Switching calculator windows leaves it open; it keeps the program going while it is the last window.
    void independentOfTheCalculatorWindows() {
        type(program->main(), "m");
        QVERIFY(about().isLoaded());
        QVERIFY(program->simple().isLoaded());
        click(program->simple(), "Labelabout");
        QVERIFY(about().isLoaded());
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
