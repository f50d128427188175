// The simple window: its labels, its sizes, its drag handles and the way back to the standard window.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;

namespace {
const QColor kOrange(255, 128, 0), kWhite(255, 255, 255), kLightGrey(192, 192, 192);
}

class SimpleWindowTest : public QObject, ProgramFixture {
    Q_OBJECT

    jjjm& window() { return program->simple(); }

private slots:
    void init() {
        restart();
        QVERIFY(showAndWait(window()));
    }
    void cleanup() { program.reset(); }

    void operatorKeysAndFunctionLabels() {
        type(window(), "9+16");
        click(window(), "Labelkf");
        click(window(), "Picdy");
        QCOMPARE(display(window()), QStringLiteral(" 13"));
        click(window(), "Labelpf");
        QCOMPARE(display(window()), QStringLiteral("169"));
        click(window(), "Labelqc");
        QCOMPARE(display(window()), QString());
        type(window(), "2k");
        QCOMPARE(display(window()), QStringLiteral(" 1.4142135623731"));  // the simple display holds 16
    }

    void operatorKeysHavePressedFaces() {
        const qint64 normal = window().pictureBox("Picjs").picture().cacheKey();
        const qint64 pressed = window().pictureBox("fsPicjs").picture().cacheKey();
        type(window(), "2");
        press(window(), "Picjs");
        QCOMPARE(window().pictureBox("Picjs").picture().cacheKey(), pressed);
        QCOMPARE(display(window()), QStringLiteral("2"));  // the operation waits for the click
        release(window(), "Picjs");
        QCOMPARE(window().pictureBox("Picjs").picture().cacheKey(), normal);
        QCOMPARE(display(window()), QString());
    }

    // The sign changes on the press of any button, before the release.
    void signOnThePress() {
        type(window(), "12");
        press(window(), "Labelzf", Qt::RightButton);
        QCOMPARE(display(window()), QStringLiteral("-12"));
        QCOMPARE(window().label("Labelzf").foreColor(), kOrange);
        release(window(), "Labelzf", Qt::RightButton);
        QCOMPARE(window().label("Labelzf").foreColor(), kWhite);
        QCOMPARE(display(window()), QStringLiteral("-12"));
        type(window(), " ");
        QCOMPARE(display(window()), QStringLiteral(" 12"));
        QCOMPARE(window().label("Labelzf").foreColor(), kWhite);  // the keyboard colours nothing
    }

    // Links rest orange and grey while pressed; the functions rest white and turn orange.
    void labelColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("pressed");
        QTest::addColumn<QColor>("resting");
        for (const char* link : {"Labelabout", "Labelhelp", "Labelpage"})
            QTest::newRow(link) << link << kLightGrey << kOrange;
        for (const char* function : {"Labelkf", "Labelpf", "Labelqc", "labelyc"})
            QTest::newRow(function) << function << kOrange << kWhite;
    }
    void labelColours() {
        QFETCH(QString, name);
        QFETCH(QColor, pressed);
        QFETCH(QColor, resting);
        const QByteArray control = name.toLatin1();
        Label& label = window().label(control.toStdString());
        QCOMPARE(label.foreColor(), resting);
        press(window(), control.constData());
        QCOMPARE(label.foreColor(), pressed);
        release(window(), control.constData());
        QCOMPARE(label.foreColor(), resting);
    }

    void hideAndMore() {
        click(window(), "labelyc");
        QCOMPARE(window().widget()->size(), QSize(330, 22));
        QCOMPARE(window().widget()->pos(), QPoint(72, 4));
        QVERIFY(window().widget()->childAt(centreOf(window(), "labelmore")));
        click(window(), "labelmore");
        QCOMPARE(window().widget()->size(), QSize(301, 37));
        QCOMPARE(window().width(), 4515.0f);
        QCOMPARE(window().height(), 555.0f);
    }

    // The display field is a drag handle as well as the background.
    void dragByTheDisplay() {
        QWidget* w = window().widget();
        const QPoint start = w->pos();
        const QPoint grab = centreOf(window(), "sr");
        QTest::mouseMove(w, grab);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QTest::mouseMove(w, grab + QPoint(30, 50));
        QTest::mouseRelease(w, Qt::LeftButton, {}, grab);
        QCOMPARE(w->pos(), start + QPoint(30, 50));
        QCOMPARE(Module1::DragFlag, 0);
    }

    // The exit comes on the release of the button pressed on the label, wherever the pointer is then.
    void exitOnTheRelease() {
        press(window(), "Labelend");
        QCOMPARE(window().label("Labelend").foreColor(), kOrange);
        QCOMPARE(outside.take(), QStringList{});
        QTest::mouseMove(window().widget(), QPoint(200, 5));
        QTest::mouseRelease(window().widget(), Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(outside.take(), QStringList{"end now"});
    }

    // Back to the standard window: the simple window comes again at full size, in its place, empty.
    void backToTheStandardWindow() {
        type(window(), "5");
        click(window(), "labelyc");
        const qint64 normal = window().pictureBox("biaozhun").picture().cacheKey();
        const qint64 pressed = window().pictureBox("biaozhunfs").picture().cacheKey();
        press(window(), "biaozhun");
        QCOMPARE(window().pictureBox("biaozhun").picture().cacheKey(), pressed);
        release(window(), "biaozhun");
        QVERIFY(!window().isLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(program->main().widget()));
        type(program->main(), "m");
        QVERIFY(QTest::qWaitForWindowExposed(window().widget()));
        QCOMPARE(window().widget()->size(), QSize(301, 37));
        QCOMPARE(display(window()), QString());
        QCOMPARE(window().pictureBox("biaozhun").picture().cacheKey(), normal);
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});
    }
};

QTEST_MAIN(SimpleWindowTest)
#include "simple_window_test.moc"
