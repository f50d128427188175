// Start-up: the splash, then the standard window after the splash's timer, with no moment without a window.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class StartupTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void init() { restart(); }
    void cleanup() { program.reset(); }

    // The splash hands over after 1.5 seconds, not before; until then clicks and keys do nothing, and the
    // standard window comes with the focus in its display.
    void splashIgnoresClicksAndKeys() {
        program->start();
        Frmhead& splash = program->head();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(splash)));
        QCOMPARE(splash.timer(controls::frmhead::Timer1).interval(), 1500);

        // Clicks and keys on the splash do nothing and do not shorten it.
        QTest::mouseClick(nativeWidget(splash), Qt::LeftButton, {}, QPoint(300, 100));
        QTest::keyClick(nativeWidget(splash), Qt::Key_Return);
        QVERIFY(splash.isLoaded());
        QVERIFY(!program->main().isLoaded());

        clock.advance(1499);
        QVERIFY(splash.isLoaded());
        clock.advance(1);
        QVERIFY(!splash.isLoaded());
        Frmmain& main = program->main();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(main)));
        QVERIFY(main.textBox(sr).hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});
    }

    // With every window unloaded the program ends, once the handler that unloaded the last one returns.
    void endsWhenTheLastWindowGoes() {
        program->start();
        tick(program->head().timer(controls::frmhead::Timer1));
        program->main().unload();
        QCOMPARE(outside.take(), QStringList{});
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{"program ends"});
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
