// Where the windows open, on screens of several sizes (ctest runs this on each): at their laid-out places
// to the pixel where those fit on the screen's available area, and moved just enough to be wholly on it
// where they do not. Left and Top say where each window stands, and its keys work there.

#include "platform/twips.h"
#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class PlacementTest : public QObject, ProgramFixture {
    Q_OBJECT

    static QSize screen() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

    static void compareWithPlace(Form& form, QPoint place) {
        QVERIFY(showAndWait(form));
        QCOMPARE(nativeWidget(form)->pos(), place);
        QCOMPARE(form.left(), twipsFromPixels(place.x()));
        QCOMPARE(form.top(), twipsFromPixels(place.y()));
    }

private slots:
    void init() { restart(); }
    void cleanup() { program.reset(); }

    void windowsWhollyOnTheScreen_data() {
        QTest::addColumn<QSize>("screen");  // the available area in logical pixels
        QTest::addColumn<QPoint>("splash");
        QTest::addColumn<QPoint>("standard");
        QTest::addColumn<QPoint>("simple");
        QTest::newRow("1280 x 1024: every laid-out place")
            << QSize(1280, 1024) << QPoint(221, 259) << QPoint(750, 229) << QPoint(72, 4);
        QTest::newRow("800 x 600: the standard window in from the right edge")
            << QSize(800, 600) << QPoint(221, 259) << QPoint(618, 229) << QPoint(72, 4);
        QTest::newRow("1920 x 1080 at 200 %: the standard window up from the bottom edge")
            << QSize(960, 540) << QPoint(221, 259) << QPoint(750, 205) << QPoint(72, 4);
    }
    void windowsWhollyOnTheScreen() {
        QFETCH(QSize, screen);
        if (screen != PlacementTest::screen()) QSKIP("another screen's row");
        QFETCH(QPoint, splash);
        QFETCH(QPoint, standard);
        QFETCH(QPoint, simple);
        compareWithPlace(program->head(), splash);
        program->head().unload();
        compareWithPlace(program->main(), standard);
        clickKeys(program->main(), {"Pic9", "Picpf"});
        QCOMPARE(display(program->main()), QString("81"));
        type(program->main(), "m");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->simple())));
        QCOMPARE(nativeWidget(program->simple())->pos(), simple);
    }

    // Every screen the test runs on has a row.
    void screenHasARow() {
        const QList<QSize> screens{{1280, 1024}, {800, 600}, {960, 540}};
        QVERIFY2(
            screens.contains(screen()),
            qPrintable(QStringLiteral("no row for %1 x %2").arg(screen().width()).arg(screen().height())));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
