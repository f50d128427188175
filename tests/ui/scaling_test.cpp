// The windows on a screen scaled to 150 % or 200 % (QT_SCALE_FACTOR, set by ctest): every window and
// control keeps its geometry in logical pixels, the pictures are the ones drawn at twice the size and
// shown at their logical size, and at 200 % each picture pixel lands on a device pixel of its own. The
// standard and simple windows' own tests run on the same scaled screens (a drag among them).

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class ScalingTest : public QObject, ProgramFixture {
    Q_OBJECT

    qreal factor() const { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

private slots:
    void initTestCase() { QVERIFY2(factor() > 1.0, "run with QT_SCALE_FACTOR set above 1"); }
    void init() { restart(); }
    void cleanup() { program.reset(); }

    // Windows and controls where the layout puts them, in logical pixels; the window scaled as a whole.
    void layoutInLogicalPixels() {
        QVERIFY(showAndWait(program->main()));
        QWidget* standard = nativeWidget(program->main());
        QCOMPARE(standard->devicePixelRatio(), factor());
        QCOMPARE(standard->geometry(), QRect(750, 229, 182, 335));
        QCOMPARE(nativeWidget(program->main().pictureBox(Pic7))->geometry(), QRect(11, 137, 37, 27));
        QCOMPARE(nativeWidget(program->main().textBox(sr))->geometry(), QRect(11, 66, 156, 27));
        // The display's font is set in points: it grows with the screen, not in logical pixels.
        const QFont font = nativeWidget(program->main().textBox(sr))->font();
        QCOMPARE(font.pointSizeF(), 12.0);

        type(program->main(), "m");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->simple())));
        QCOMPARE(nativeWidget(program->simple())->geometry(), QRect(72, 4, 301, 37));
        QCOMPARE(nativeWidget(program->simple().pictureBox(Picjs))->geometry(), QRect(161, 0, 27, 20));
    }

    // The keys and the window hold the pictures drawn at twice the size, shown at their logical size.
    void picturesAtTwiceTheSize() {
        QVERIFY(showAndWait(program->main()));
        for (const char* key : {"Pic7", "fsPic7", "Picend", "Picjj"}) {
            const QPixmap picture = nativePixmap(program->main().pictureBox(PictureName{key}).picture());
            QVERIFY2(picture.devicePixelRatio() == 2.0, key);
            QVERIFY2(picture.size() == picture.deviceIndependentSize().toSize() * 2, key);
        }
        QCOMPARE(nativePixmap(program->main().pictureBox(Pic7).picture()).deviceIndependentSize(),
                 QSizeF(35, 25));
        QCOMPARE(nativePixmap(Picture::fromResource(frmmainLayout.picture)).deviceIndependentSize(),
                 QSizeF(182, 335));
    }

    // At 200 % the key shows the picture drawn at twice the size pixel for pixel, inside its border.
    void sharpAtTwoHundredPercent() {
        if (factor() != 2.0) QSKIP("only at 200 % does a picture pixel fall on one device pixel");
        QVERIFY(showAndWait(program->main()));
        const QImage shot = nativeWidget(program->main())->grab().toImage();
        QCOMPARE(shot.size(), QSize(364, 670));
        const QImage sharp(":/pictures@2x/Frmmain/Pic7.jpg");
        const QPoint inside = 2 * (nativeWidget(program->main().pictureBox(Pic7))->pos() + QPoint(1, 1));
        int differing = 0;
        for (int y = 0; y < sharp.height(); ++y) {
            for (int x = 0; x < sharp.width(); ++x) {
                if (shot.pixel(inside + QPoint(x, y)) != sharp.pixel(x, y)) ++differing;
            }
        }
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
