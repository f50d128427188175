// A window's life: built from its layout at each load, destroyed at unload, and the program's end when
// the last window goes. Also the pictures and the timers that live with a loaded window.

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "platform/clock.h"
#include "platform/form.h"
#include "tests/platform/test_window.h"

using namespace zolt;
using namespace zolt::testing;

namespace {

QColor pixelAt(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

private:
    Recorder recorder_;

private slots:
    void cleanup() {
        QTest::qWait(0);  // the queued end-of-program check of a test runs before the next test
        recorder_.take();
    }

    // Twips become pixels by dropping the fraction; names, texts and colours come from the layout.
    void loadBuildsFromTheLayout() {
        Form form(kTestWindow);
        QVERIFY(!form.isLoaded() && nativeWidget(form) == nullptr);
        form.load();
        QWidget* window = nativeWidget(form);
        QCOMPARE(window->objectName(), QString("Test"));
        QCOMPARE(window->windowTitle(), QString("测试"));
        QCOMPARE(window->geometry(), QRect(60, 40, 300, 200));
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->isWindow() && window->parentWidget() == nullptr);
        QCOMPARE(nativeWidget(form.pictureBox(kKey))->geometry(), QRect(100, 100, 37, 27));
        QCOMPARE(nativeWidget(form.pictureBox(kKey))->toolTip(), QString("a key"));
        QCOMPARE(window->findChild<QWidget*>("key"), nativeWidget(form.pictureBox(kKey)));
        QCOMPARE(qs(form.label(kLink).caption()), QString("链接"));
        QVERIFY(form.label(kLink).foreColor() == (Color{0xFF, 0x80, 0x00}));
        QCOMPARE(nativeWidget(form.pictureBox(kKey))->focusPolicy(), Qt::NoFocus);
        QCOMPARE(nativeWidget(form.label(kLink))->focusPolicy(), Qt::NoFocus);
        QVERIFY(static_cast<QLineEdit*>(nativeWidget(form.textBox(kField)))->isReadOnly());
        QCOMPARE(form.timer(kTick).interval(), 1500);
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    // Unloading destroys the window and its controls at once as far as anyone can tell; the window object
    // keeps its handlers, and the next load starts from the layout again.
    void unloadAndLoadAgain() {
        Form form(kTestWindow);
        int clicks = 0;
        form.label(kLink).onClick += [&] { ++clicks; };
        form.show();
        QPointer<QWidget> first = nativeWidget(form);
        form.setLeft(2000);
        form.setWidth(3000);
        form.setCurrentX(450);
        form.label(kLink).setForeColor(Color{0xFF, 0xFF, 0xFF});
        form.textBox(kField).setText("123");
        form.pictureBox(kKey).setPicture(filled({5, 5}, Qt::red));

        form.unload();
        QVERIFY(!form.isLoaded());
        QCOMPARE(Form::loadedCount(), 0);
        QVERIFY(nativeWidget(form.label(kLink)) == nullptr);
        QTRY_VERIFY(first.isNull());

        form.show();
        QCOMPARE(nativeWidget(form)->geometry(), QRect(60, 40, 300, 200));
        QCOMPARE(form.left(), 900.f);
        QCOMPARE(form.currentX(), 0.f);
        QVERIFY(form.label(kLink).foreColor() == (Color{0xFF, 0x80, 0x00}));
        QCOMPARE(qs(form.textBox(kField).text()), QString());
        QVERIFY(form.pictureBox(kKey).picture().isNull());
        QVERIFY(QTest::qWaitForWindowActive(nativeWidget(form)));
        QVERIFY(form.textBox(kField).hasFocus());
        QTest::mouseClick(nativeWidget(form.label(kLink)), Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // Showing a shown window neither builds a second one nor restarts its timer.
    void showWhileLoaded() {
        ManualClock clock;
        Form form(kTestWindow);
        int loads = 0, ticks = 0;
        form.onLoad += [&] { ++loads; };
        form.timer(kTick).onTimer += [&] { ++ticks; };
        form.show();
        QWidget* window = nativeWidget(form);
        clock.advance(1000);
        form.show();
        QCOMPARE(nativeWidget(form), window);
        QCOMPARE(loads, 1);
        QCOMPARE(Form::loadedCount(), 1);
        clock.advance(500);
        QCOMPARE(ticks, 1);
    }

    // The program ends when its last window is unloaded, after the handler that did it, and not in the
    // moment between unloading one window and showing the next.
    void programEndsWithItsLastWindow() {
        Form first(kTestWindow);
        Form second(kOtherWindow);
        first.show();
        first.label(kLink).onClick += [&] {
            first.unload();
            second.show();
        };
        QTest::mouseClick(nativeWidget(first.label(kLink)), Qt::LeftButton);
        QTest::qWait(0);
        QVERIFY(recorder_.take().isEmpty());
        QVERIFY(second.isLoaded());

        second.unload();
        QVERIFY(recorder_.take().isEmpty());  // not inside the unloading handler
        QTest::qWait(0);
        QCOMPARE(recorder_.take(), QStringList{"program ends"});
    }

    // A window closed by the platform's own means is unloaded like any other.
    void closedByThePlatform() {
        Form form(kTestWindow);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        QVERIFY(!nativeWidget(form)->close());
        QVERIFY(!form.isLoaded());
        QTest::qWait(0);
        QCOMPARE(recorder_.take(), QStringList{"program ends"});
    }

    // A picture is shown unscaled from the inner corner and clipped; assigning it shares it, so the
    // exchange through a holder moves the very same pictures.
    void picturesAreSharedAndShownUnscaled() {
        Form form(kTestWindow);
        form.show();
        PictureBox& key = form.pictureBox(kKey);      // 37 x 27 with border
        PictureBox& plain = form.pictureBox(kPlain);  // 40 x 40 without
        PictureBox& holder = form.pictureBox(kHolder);
        key.setPicture(filled({35, 25}, Qt::blue));
        plain.setPicture(filled({60, 60}, Qt::green));
        QCOMPARE(pixelAt(nativeWidget(key), {0, 0}), QColor(Qt::black));  // the flat border
        QCOMPARE(pixelAt(nativeWidget(key), {1, 1}), QColor(Qt::blue));
        QCOMPARE(pixelAt(nativeWidget(key), {35, 25}), QColor(Qt::blue));
        QCOMPARE(pixelAt(nativeWidget(plain), {0, 0}), QColor(Qt::green));
        QCOMPARE(nativeWidget(plain)->grab().size(), QSize(40, 40));

        const Picture keyFace = key.picture();
        const Picture plainFace = plain.picture();
        holder.setPicture(key.picture());
        key.setPicture(plain.picture());
        plain.setPicture(holder.picture());
        QVERIFY(key.picture() == plainFace);
        QVERIFY(plain.picture() == keyFace);
        QVERIFY(holder.picture() == keyFace);
        QCOMPARE(pixelAt(nativeWidget(key), {1, 1}), QColor(Qt::green));

        // A resource picture is decoded once; every later holder shares it.
        const char* resource = ":/qt-project.org/styles/commonstyle/images/up-16.png";
        QVERIFY(!Picture::fromResource(resource).isNull());
        QVERIFY(Picture::fromResource(resource) == Picture::fromResource(resource));
    }

    // Labels are transparent: around the letters the window's colour shows.
    void labelsAreTransparent() {
        Form form(kTestWindow);
        form.show();
        const QImage window = nativeWidget(form)->grab().toImage();
        QCOMPARE(window.pixelColor(58, 25), QColor(0x10, 0x20, 0x30));  // inside the label's box
        QCOMPARE(window.pixelColor(250, 180), QColor(0x10, 0x20, 0x30));
    }

    // A timer ticks while its window is loaded and dies with it, on the test's clock.
    void timerLivesWithItsWindow() {
        ManualClock clock;
        Form form(kTestWindow);
        Timer& tick = form.timer(kTick);
        int ticks = 0;
        bool unloadOnTick = false;
        tick.onTimer += [&] {
            ++ticks;
            if (unloadOnTick) form.unload();  // the about window closes itself from its tick
        };
        clock.advance(3000);
        QCOMPARE(ticks, 0);  // not loaded

        form.show();
        QVERIFY(tick.isRunning());
        clock.advance(1499);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);

        unloadOnTick = true;
        clock.advance(3000);
        QCOMPARE(ticks, 2);
        QVERIFY(!tick.isRunning());
    }

    // The program is woken by Qt's own timer when the core asks: a tick on the system's clock, also
    // inside a message box's loop.
    void wokenOnTheSystemsClock() {
        Form form(kTestWindow);
        Timer& tick = form.timer(kTick);
        int ticks = 0;
        tick.onTimer += [&] { ++ticks; };
        form.show();
        tick.setInterval(1);
        QTRY_VERIFY(ticks > 1);
        form.unload();
    }

    void outsideEffectsGoThroughThePorts() {
        showMessage("除数不能为零", "Zolt计算器");
        QVERIFY(startProgram("hh.exe help.chm", WindowStyle::MinimisedWithFocus));
        endProgram();
        QCOMPARE(recorder_.take(),
                 (QStringList{"Zolt计算器: 除数不能为零", "start hh.exe help.chm (style 2)", "end now"}));
    }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
