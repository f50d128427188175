// Mouse events as the windows' handlers see them, delivered through the window system as a user's would be.

#define QTEST_QPA_MOUSE_HANDLING
#include <QMouseEvent>
#include <QtTest>

#include "platform/form.h"
#include "tests/platform/test_window.h"
#include "ui/pressed_look.h"

using namespace zolt;
using namespace zolt::testing;

class MouseEventsTest : public QObject {
    Q_OBJECT

private:
    Recorder recorder_;
    std::unique_ptr<Form> form_;
    QStringList log_;

    void record(MouseTarget& target, const QString& name) {
        auto line = [this, name](const char* event, const MouseArgs& a) {
            log_ << QStringLiteral("%1 %2 %3 %4 %5,%6")
                        .arg(event, name)
                        .arg(a.button)
                        .arg(a.shift)
                        .arg(a.x)
                        .arg(a.y);
        };
        target.onMouseDown += [line](const MouseArgs& a) { line("down", a); };
        target.onMouseMove += [line](const MouseArgs& a) { line("move", a); };
        target.onMouseUp += [line](const MouseArgs& a) { line("up", a); };
        target.onClick += [this, name] { log_ << "click " + name; };
    }
    QWidget* window() const { return nativeWidget(*form_); }
    // The pointer comes to a point before it presses there.
    void pointAt(QPoint at) {
        QTest::mouseMove(window(), at);
        log_.clear();
    }

private slots:
    void init() {
        form_ = std::make_unique<Form>(kTestWindow);
        record(*form_, "Test");
        record(form_->pictureBox(kKey), "key");
        record(form_->label(kLink), "link");
        record(form_->textBox(kField), "field");
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        log_.clear();
    }
    void cleanup() { form_.reset(); }

    // Press and release at one point of each kind of control and of the window's background: the events
    // go to that one target, positions in twips from its own corner.
    void pressReleaseClick_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("picture box") << QPoint(105, 103)
                                     << QStringList{"down key 1 0 75,45", "up key 1 0 75,45", "click key"};
        QTest::newRow("label") << QPoint(12, 11)
                               << QStringList{"down link 1 0 30,15", "up link 1 0 30,15", "click link"};
        QTest::newRow("text box") << QPoint(20, 60)
                                  << QStringList{"down field 1 0 150,150", "up field 1 0 150,150",
                                                 "click field"};
        QTest::newRow("window background")
            << QPoint(250, 180)
            << QStringList{"down Test 1 0 3750,2700", "up Test 1 0 3750,2700", "click Test"};
    }
    void pressReleaseClick() {
        QFETCH(QPoint, at);
        QFETCH(QStringList, expected);
        pointAt(at);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        QCOMPARE(log_, expected);
    }

    // The control that took the press keeps the pointer until the release; Click needs a left-button
    // release over that control.
    void captureAndClick_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left, released over the label")
            << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(40, 15)
            << QStringList{"down link 1 0 30,15", "move link 1 0 450,75", "up link 1 0 450,75", "click link"};
        QTest::newRow("left, released over the window")
            << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(200, 120)
            << QStringList{"down link 1 0 30,15", "move link 1 0 2850,1650", "up link 1 0 2850,1650"};
        QTest::newRow("left, released outside the window")
            << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(-20, -30)
            << QStringList{"down link 1 0 30,15", "move link 1 0 -450,-600", "up link 1 0 -450,-600"};
        QTest::newRow("right with shift and ctrl, released over the label")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
            << QPoint(40, 15)
            << QStringList{"down link 2 3 30,15", "move link 2 0 450,75", "up link 2 3 450,75"};
    }
    void captureAndClick() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, releaseAt);
        QFETCH(QStringList, expected);
        pointAt(QPoint(12, 11));
        QTest::mousePress(window(), button, modifiers, QPoint(12, 11));
        QTest::mouseMove(window(), releaseAt);
        QTest::mouseRelease(window(), button, modifiers, releaseAt);
        QCOMPARE(log_, expected);
    }

    // The second press of a double click is a press: every release has its press.
    void doubleClickIsTwoPresses() {
        pointAt(QPoint(105, 103));
        QTest::mouseDClick(window(), Qt::LeftButton, {}, QPoint(105, 103));
        QCOMPARE(log_, (QStringList{"down key 1 0 75,45", "up key 1 0 75,45", "click key",
                                    "down key 1 0 75,45", "up key 1 0 75,45", "click key"}));
    }

    // Moves are reported without a button held, and a control without handlers still keeps its events
    // from the window beneath.
    void movesAndSilentControls() {
        QTest::mouseMove(window(), QPoint(250, 180));
        QTest::mouseMove(window(), QPoint(215, 20));  // over "plain", which has no handlers
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(215, 20));
        QCOMPARE(log_, QStringList{"move Test 0 0 3750,2700"});
    }

    // During a drag the window moves between events: an event's position is measured from where the
    // window stands when the event is handled, not where it stood when the event was made.
    void positionMeasuredWhenHandled() {
        form_->setLeft(form_->left() + 150.5f);
        QCOMPARE(form_->left(), 1050.5f);           // the value set is kept...
        QCOMPARE(window()->pos(), QPoint(70, 40));  // ...and the window sits at its whole pixels
        const QPointF global = QPointF(70, 40) + QPointF(20, 10);
        QMouseEvent stale(QEvent::MouseMove, QPointF(30, 10), global, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window(), &stale);
        QCOMPARE(log_, QStringList{"move Test 1 0 300,150"});
    }

    // Moved by anyone else (a window manager, a panel's room, the user's keys), the window is where it
    // stands: Left and Top read back, a click lands on the key under the pointer, and a drag goes on from
    // there. The system catching up with the program's own earlier moves is not such a move.
    void windowMovedFromOutside() {
        window()->windowHandle()->setPosition(200, 300);
        QTRY_COMPARE(form_->left(), 3000.0f);
        QCOMPARE(form_->top(), 4500.0f);
        pointAt(QPoint(110, 110));
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(110, 110));
        QCOMPARE(log_, (QStringList{"down key 1 0 150,150", "up key 1 0 150,150", "click key"}));

        // Two drag steps, then the window system reports the first one after the second was asked for.
        form_->setLeft(form_->left() + 150.5f);
        form_->setLeft(form_->left() + 150.0f);
        QCOMPARE(window()->pos(), QPoint(220, 300));
        QMoveEvent late(QPoint(210, 300), QPoint(220, 300));
        QApplication::sendEvent(window(), &late);
        QCOMPARE(form_->left(), 3300.5f);
        QMoveEvent caughtUp(QPoint(220, 300), QPoint(210, 300));
        QApplication::sendEvent(window(), &caughtUp);
        QCOMPARE(form_->left(), 3300.5f);
        QMoveEvent outside(QPoint(400, 20), QPoint(220, 300));
        QApplication::sendEvent(window(), &outside);
        QCOMPARE(form_->left(), 6000.0f);
        QCOMPARE(form_->top(), 300.0f);
    }

    // A handler may unload its own window: nothing more is delivered, and the widget goes afterwards.
    // The text box's menu takes the pointer on the right button's press: the press ends there, as the
    // release would end it, so that a drag begun on the box does not go on once the menu is gone.
    void menuOfTheTextBoxEndsThePress() {
        pointAt(QPoint(20, 60));
        QTest::mousePress(window(), Qt::RightButton, {}, QPoint(20, 60));
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu != nullptr);
        QCOMPARE(log_, (QStringList{"down field 2 0 150,150", "up field 2 0 150,150"}));
        QTest::mouseRelease(window(), Qt::RightButton, {}, QPoint(20, 60));
        menu->close();
        QTest::mouseMove(window(), QPoint(30, 60));
        QCOMPARE(log_.mid(2), (QStringList{"move field 0 0 300,150"}));
    }

    // Another window taking over in the middle of a press (a dialog, the user's Alt+Tab) takes the pointer:
    // the press ends there with its one MouseUp, so a key's faces stay in step, and the release that comes
    // later is nobody's. The next tap is a whole press and click again.
    void aPressLostToAnotherWindow() {
        PictureBox& key = form_->pictureBox(kKey);
        const auto exchange = [&](const MouseArgs&) {
            exchangePictures(key, *key.pressedFace(), form_->pictureBox(kHolder));
        };
        key.onMouseDown += exchange;
        key.onMouseUp += exchange;
        const Picture resting = filled({35, 25}, Qt::blue);
        key.setPicture(resting);
        form_->pictureBox(kFace).setPicture(filled({35, 25}, Qt::red));
        QVERIFY(QTest::qWaitForWindowActive(window()));

        pointAt(QPoint(105, 103));
        QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(105, 103));
        QVERIFY(!(key.picture() == resting));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(key.picture() == resting);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(105, 103));
        QCOMPARE(log_, (QStringList{"down key 1 0 75,45", "up key 1 0 75,45"}));

        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        log_.clear();
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(105, 103));
        QCOMPARE(log_, (QStringList{"down key 1 0 75,45", "up key 1 0 75,45", "click key"}));
        QVERIFY(key.picture() == resting);
    }

    void handlerUnloadsItsWindow() {
        QPointer<QWidget> gone = window();
        form_->pictureBox(kKey).onMouseUp += [this](const MouseArgs&) {
            log_ << "up key";
            form_->unload();
        };
        pointAt(QPoint(105, 103));
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(105, 103));
        // Every handler of the release runs; the click does not, its window is gone.
        QCOMPARE(log_, (QStringList{"down key 1 0 75,45", "up key 1 0 75,45", "up key"}));
        QVERIFY(!form_->isLoaded());
        QTRY_VERIFY(gone.isNull());
    }

    // A key's pressed look and its action are two handlers of the same events: both happen, whichever was
    // wired first, also when the action unloads the window on the release (the switch key).
    void pressedLookAndActionInEitherOrder_data() {
        QTest::addColumn<bool>("lookFirst");
        QTest::newRow("look wired first") << true;
        QTest::newRow("action wired first") << false;
    }
    void pressedLookAndActionInEitherOrder() {
        QFETCH(bool, lookFirst);
        Form form(kTestWindow);
        PictureBox& key = form.pictureBox(kKey);
        QCOMPARE(key.pressedFace(), &form.pictureBox(kFace));  // the twin is named by the layout
        int actions = 0;
        const auto wireLook = [&] {
            const auto exchange = [&](const MouseArgs&) {
                exchangePictures(key, *key.pressedFace(), form.pictureBox(kHolder));
            };
            key.onMouseDown += exchange;
            key.onMouseUp += exchange;
        };
        const auto wireAction = [&] {
            key.onMouseUp += [&](const MouseArgs&) {
                ++actions;
                form.unload();
            };
        };
        if (lookFirst) {
            wireLook();
            wireAction();
        } else {
            wireAction();
            wireLook();
        }
        form.show();
        const Picture resting = filled({35, 25}, Qt::blue);
        const Picture pressed = filled({35, 25}, Qt::red);
        key.setPicture(resting);
        form.pictureBox(kFace).setPicture(pressed);

        QTest::mouseMove(nativeWidget(form), QPoint(105, 103));
        QTest::mousePress(nativeWidget(form), Qt::LeftButton, {}, QPoint(105, 103));
        QVERIFY(key.picture() == pressed);
        QTest::mouseRelease(nativeWidget(form), Qt::LeftButton, {}, QPoint(105, 103));
        QVERIFY(key.picture() == resting);
        QVERIFY(form.pictureBox(kFace).picture() == pressed);
        QCOMPARE(actions, 1);
        QVERIFY(!form.isLoaded());
    }
};

QTEST_MAIN(MouseEventsTest)
#include "mouse_events_test.moc"
