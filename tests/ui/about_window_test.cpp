// The about window: one at a time, closed by its label or by its timer, with a link to the home page.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;

class AboutWindowTest : public QObject, ProgramFixture {
    Q_OBJECT

    Frmabout& about() { return program->about(); }
    Timer& timer() { return about().timer("Timer1"); }

private slots:
    void init() {
        restart();
        QVERIFY(showAndWait(program->main()));
        click(program->main(), "Labelabout");
        QVERIFY(QTest::qWaitForWindowExposed(about().widget()));
        outside.take();
    }
    void cleanup() { program.reset(); }

    void closesItselfOnItsTimer() {
        QCOMPARE(timer().interval(), 6000);
        QVERIFY(timer().isRunning());
        timer().fire();
        QVERIFY(!about().isLoaded());
        QVERIFY(program->main().isLoaded());
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});
    }

    // A second click shows the same window and leaves its timer running as it was.
    void onlyOneAtATime() {
        QWidget* first = about().widget();
        QTest::qWait(30);
        const int remaining = first->findChild<QTimer*>("Timer1")->remainingTime();
        click(program->main(), "Labelabout");
        QCOMPARE(about().widget(), first);
        QVERIFY(first->findChild<QTimer*>("Timer1")->remainingTime() <= remaining);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(
            std::count_if(windows.begin(), windows.end(),
                          [](const QWidget* w) { return w->isVisible() && w->objectName() == "Frmabout"; }),
            1);
    }

    void reopensWithAFreshTimer() {
        timer().fire();
        click(program->main(), "Labelabout");
        QVERIFY(about().isLoaded());
        QVERIFY(timer().isRunning());
        QVERIFY(about().widget()->findChild<QTimer*>("Timer1")->remainingTime() > 5000);
    }

    void closeLabel() {
        Label& close = about().label("aboutgb");
        press(about(), "aboutgb");
        QCOMPARE(close.foreColor(), QColor(255, 128, 0));
        release(about(), "aboutgb");
        QVERIFY(!about().isLoaded());
        QCOMPARE(close.foreColor(), QColor(64, 64, 64));
    }

    void homePageLink() {
        click(about(), "aboutpage");
        QCOMPARE(outside.take(), QStringList{"open http://www.zolt.example/"});
        QVERIFY(about().isLoaded());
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
