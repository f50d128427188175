// The windows on a Wayland compositor (run by ctest inside a headless weston): they open, keys and clicks
// work, and a drag by the background is left to the compositor's own move, since no Wayland program
// places its own window: Left and Top keep their values and nothing is moved by the program.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class WaylandTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("wayland")); }
    void init() { restart(); }
    void cleanup() { program.reset(); }

    void windowsOpenAndKeysWork() {
        program->start();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->head())));
        tick(program->head().timer(controls::frmhead::Timer1));
        Frmmain& main = program->main();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(main)));
        clickKeys(main, {"Pic1", "Pic2", "Picjs", "Pic3", "Picdy"});
        QCOMPARE(display(main), QString(" 15"));
        type(main, "\b9p");
        QCOMPARE(display(main), QString("81"));
        type(main, "m");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->simple())));
        type(program->simple(), "\b16k");
        QCOMPARE(display(program->simple()), QString(" 4"));
    }

    void dragIsTheCompositorsMove() {
        Frmmain& main = program->main();
        QVERIFY(showAndWait(main));
        const float left = main.left(), top = main.top();
        QWidget* w = nativeWidget(main);
        const QPoint grab(90, 310);  // the panel below the keys
        QTest::mouseMove(w, grab);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QCOMPARE(Module1::DragFlag, 1);
        QTest::mouseMove(w, grab + QPoint(40, -25));
        QTest::mouseMove(w, grab + QPoint(60, -5));
        QTest::mouseRelease(w, Qt::LeftButton, {}, grab + QPoint(60, -5));
        QCOMPARE(Module1::DragFlag, 0);
        QCOMPARE(main.left(), left);
        QCOMPARE(main.top(), top);
        clickKeys(main, {"Pic7"});  // the window still works where it stands
        QCOMPARE(display(main), QString("7"));
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
