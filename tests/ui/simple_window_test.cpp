// The simple window: its labels, its sizes, its drag handles and the way back to the standard window.

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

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
        const Picture normal = window().pictureBox(Picjs).picture();
        const Picture pressed = window().pictureBox(fsPicjs).picture();
        type(window(), "2");
        press(window(), "Picjs");
        QVERIFY(window().pictureBox(Picjs).picture() == pressed);
        QCOMPARE(display(window()), QStringLiteral("2"));  // the operation waits for the click
        release(window(), "Picjs");
        QVERIFY(window().pictureBox(Picjs).picture() == normal);
        QCOMPARE(display(window()), QString());
    }

    // The sign changes on the press of any button, before the release.
    void signOnThePress() {
        type(window(), "12");
        press(window(), "Labelzf", Qt::RightButton);
        QCOMPARE(display(window()), QStringLiteral("-12"));
        QVERIFY(window().label(Labelzf).foreColor() == kOrange);
        release(window(), "Labelzf", Qt::RightButton);
        QVERIFY(window().label(Labelzf).foreColor() == kWhite);
        QCOMPARE(display(window()), QStringLiteral("-12"));
        type(window(), " ");
        QCOMPARE(display(window()), QStringLiteral(" 12"));
        QVERIFY(window().label(Labelzf).foreColor() == kWhite);  // the keyboard colours nothing
    }

    // Links rest orange and grey while pressed; the functions rest white and turn orange.
    void labelColours() {
        const struct {
            LabelName name;
            Color pressed, resting;
        } rows[] = {
            {Labelabout, kLightGrey, kOrange}, {Labelhelp, kLightGrey, kOrange}, {Labelpage, kLightGrey, kOrange},
            {Labelkf, kOrange, kWhite},        {Labelpf, kOrange, kWhite},       {Labelqc, kOrange, kWhite},
            {labelyc, kOrange, kWhite},
        };
        for (const auto& row : rows) {
            Label& label = window().label(row.name);
            QVERIFY2(label.foreColor() == row.resting, row.name.text);
            press(window(), row.name);
            QVERIFY2(label.foreColor() == row.pressed, row.name.text);
            release(window(), row.name);
            QVERIFY2(label.foreColor() == row.resting, row.name.text);
        }
    }

    void hideAndMore() {
        click(window(), "labelyc");
        QCOMPARE(nativeWidget(window())->size(), QSize(330, 22));
        QCOMPARE(nativeWidget(window())->pos(), QPoint(72, 4));
        QVERIFY(nativeWidget(window())->childAt(centreOf(window(), "labelmore")));
        click(window(), "labelmore");
        QCOMPARE(nativeWidget(window())->size(), QSize(301, 37));
        QCOMPARE(window().width(), 4515.0f);
        QCOMPARE(window().height(), 555.0f);
    }

    // The display field is a drag handle as well as the background.
    void dragByTheDisplay() {
        QWidget* w = nativeWidget(window());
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
        QVERIFY(window().label(Labelend).foreColor() == kOrange);
        QCOMPARE(outside.take(), QStringList{});
        QTest::mouseMove(nativeWidget(window()), QPoint(200, 5));
        QTest::mouseRelease(nativeWidget(window()), Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(outside.take(), QStringList{"end now"});
    }

    // Back to the standard window: the simple window comes again at full size, in its place, empty.
    void backToTheStandardWindow() {
        type(window(), "5");
        click(window(), "labelyc");
        const Picture normal = window().pictureBox(biaozhun).picture();
        const Picture pressed = window().pictureBox(biaozhunfs).picture();
        press(window(), biaozhun);
        QVERIFY(window().pictureBox(biaozhun).picture() == pressed);
        release(window(), "biaozhun");
        QVERIFY(!window().isLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->main())));
        type(program->main(), "m");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(window())));
        QCOMPARE(nativeWidget(window())->size(), QSize(301, 37));
        QCOMPARE(display(window()), QString());
        QVERIFY(window().pictureBox(biaozhun).picture() == normal);
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});
    }
};

QTEST_MAIN(SimpleWindowTest)
#include "simple_window_test.moc"
