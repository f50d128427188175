// The standard window driven with the mouse and the keyboard, as a user works it.

#include "platform/twips.h"
#include "tests/ui/program_fixture.h"
#include "ui/links.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class StandardWindowTest : public QObject, ProgramFixture {
    Q_OBJECT

    Frmmain& window() { return program->main(); }

private slots:
    void init() {
        restart();
        QVERIFY(showAndWait(window()));
    }
    void cleanup() { program.reset(); }

    // Clicked keys and typed keys reach the same calculator and show the same texts and messages.
    void calculations_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("chain") << QStringList{"Pic1", "Pic2", "Picjs", "Pic3", "Picdy"} << "12+3\r"
                               << " 15" << QStringList{};
        QTest::newRow("no precedence")
            << QStringList{"Pic2", "Picjs", "Pic3", "Piccy", "Pic4", "Picdy"} << "2+3*4\r"
            << " 20" << QStringList{};
        QTest::newRow("point, sign, square, root")
            << QStringList{"Pic1", "Picxsd", "Pic5", "Piczf", "Picpf", "Pickf"} << "1.5 pk"
            << " 1.5" << QStringList{};
        QTest::newRow("clear") << QStringList{"Pic7", "Picjs", "Pic2", "Picql", "Picdy"} << "7+2\b\r"
                               << ""
                               << QStringList{
                                      "Zolt计算器: ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！"};
        QTest::newRow("zero divisor") << QStringList{"Pic7", "Picc", "Pic0", "Picdy"} << "7/0\r"
                                      << " 0" << QStringList{"Zolt计算器: ZOLT提示您：除数不能为0！"};
        QTest::newRow("root of a negative")
            << QStringList{"Pic4", "Piczf", "Pickf"} << "4 k"
            << "-4" << QStringList{"Zolt计算器: ZOLT计算器提示您：负数不能进行开方运算！"};
    }
    void calculations() {
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        QFETCH(QString, display);
        QFETCH(QStringList, messages);
        clickKeys(window(), keys);
        QCOMPARE(ProgramFixture::display(window()), display);
        QCOMPARE(outside.take(), messages);

        restart();
        QVERIFY(showAndWait(window()));
        type(window(), typed);
        QCOMPARE(ProgramFixture::display(window()), display);
        QCOMPARE(outside.take(), messages);
    }

    // A key with a pressed look shows its pressed face from press to release; the digit comes on the click,
    // after the face is back.
    void pressedLook() {
        PictureBox& key = window().pictureBox(Pic7);
        const Picture normal = key.picture();
        const Picture pressed = window().pictureBox(fsPic7).picture();
        press(window(), Pic7);
        QVERIFY(key.picture() == pressed);
        QCOMPARE(display(window()), QString());
        release(window(), Pic7);
        QVERIFY(key.picture() == normal);
        QVERIFY(window().pictureBox(fsPic7).picture() == pressed);
        QCOMPARE(display(window()), QStringLiteral("7"));
    }

    void keysWithoutPressedLook() {
        for (const PictureName name : {Picjs, Picjq, Piccy, Picc, Picdy, Pickf, Picpf, Picql}) {
            QVERIFY(window().pictureBox(name).pressedFace() == nullptr);
            const Picture normal = window().pictureBox(name).picture();
            press(window(), name);
            QVERIFY(window().pictureBox(name).picture() == normal);
            release(window(), name);
        }
    }

    // Any button on the background drags; the grabbed point stays under the pointer.
    void dragByTheBackground_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void dragByTheBackground() {
        QFETCH(Qt::MouseButton, button);
        QWidget* w = nativeWidget(window());
        const QPoint start = w->pos();
        const QPoint grab(90, 310);  // the panel below the keys
        QTest::mouseMove(w, grab);
        QTest::mousePress(w, button, {}, grab);
        QCOMPARE(Module1::DragFlag, 1);
        QCOMPARE(window().currentX(), twipsFromPixels(90));
        // In logical pixels, and 15 twips to each, on a scaled screen too.
        QTest::mouseMove(w, grab + QPoint(40, -25));
        QCOMPARE(w->pos(), start + QPoint(40, -25));
        QCOMPARE(window().left(), twipsFromPixels(start.x() + 40));
        QCOMPARE(window().top(), twipsFromPixels(start.y() - 25));
        QTest::mouseMove(w, grab + QPoint(-100, 10));  // from the grabbed point of the moved window
        QCOMPARE(w->pos(), start + QPoint(-60, -15));
        // The pointer now rests over the grabbed point of the moved window.
        QTest::mouseRelease(w, button, {}, grab);
        QCOMPARE(Module1::DragFlag, 0);
        QTest::mouseMove(w, grab + QPoint(20, 20));
        QCOMPARE(w->pos(), start + QPoint(-60, -15));  // no press, no drag
    }

    // A switch typed while the button is still down ends the drag: the simple window does not follow the
    // pointer without a press.
    void switchDuringADrag() {
        QWidget* w = nativeWidget(window());
        const QPoint grab(90, 310);
        QTest::mouseMove(w, grab);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        type(window(), "m");
        QCOMPARE(Module1::DragFlag, 0);
        jjjm& simple = program->simple();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(simple)));
        QTest::mouseMove(nativeWidget(simple), QPoint(150, 20));
        QTest::mouseMove(nativeWidget(simple), QPoint(100, 30));
        QCOMPARE(nativeWidget(simple)->pos(), QPoint(72, 4));
    }

    void links() {
        Label& about = window().label(Labelabout);
        press(window(), "Labelabout");
        QVERIFY(about.foreColor() == kOrange);
        QVERIFY(!program->about().isLoaded());
        release(window(), "Labelabout");
        QVERIFY(about.foreColor() == kLightGrey);
        QVERIFY(program->about().isLoaded());

        click(window(), "Labelpage");
        QCOMPARE(outside.take(), QStringList{"open http://www.zolt.example/soft"});
    }

    // On Windows the links start these exact command lines.
    void windowsCommandLines() {
        const LinkTarget help = linkTarget(Link::HelpFile);
        QCOMPARE(qs(help.windowsCommandLine), QStringLiteral("hh.exe help.chm"));
        QCOMPARE(int(help.windowsStyle), 2);
        const LinkTarget page = linkTarget(Link::SoftwarePage);
        QCOMPARE(qs(page.windowsCommandLine),
                 QStringLiteral(
                     "C:\\Program Files\\Internet Explorer\\iexplore.exe http://www.zolt.example/soft"));
        QCOMPARE(int(page.windowsStyle), 1);
        const LinkTarget home = linkTarget(Link::HomePage);
        QCOMPARE(
            qs(home.windowsCommandLine),
            QStringLiteral("C:\\Program Files\\Internet Explorer\\iexplore.exe http://www.zolt.example/"));
        QCOMPARE(int(home.windowsStyle), 1);
    }

    // 帮助 opens help.chm from the current directory when one is there; else the manual installed with the
    // program (../share/doc/zolt/manual beside its folder); a message only when neither can be opened.
    void helpFileOrTheInstalledManual() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QString path = QDir(dir.path()).absoluteFilePath("help.chm");
        click(window(), "Labelhelp");
        QCOMPARE(outside.take(), QStringList{"Zolt计算器: 无法打开帮助文件：" + path});

        // This test program's folder stands in for the calculator's.
        const QDir share(QCoreApplication::applicationDirPath() + "/../share");
        QVERIFY(!share.exists());
        const QString manual = QDir::cleanPath(share.absoluteFilePath("doc/zolt/manual/index.html"));
        QVERIFY(QDir().mkpath(QFileInfo(manual).path()));
        QFile page(manual);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        click(window(), "Labelhelp");
        QCOMPARE(outside.take(), QStringList{"open " + manual});

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        click(window(), "Labelhelp");
        QCOMPARE(outside.take(), QStringList{"open " + path});
        QVERIFY(QDir(share.path()).removeRecursively());
        QDir::setCurrent(previous);
    }

    void exitKeyEndsAtOnce() {
        click(window(), "Picend");
        QCOMPARE(outside.take(), QStringList{"end now"});
    }

    // The switch leaves nothing behind: the simple window starts empty at its own place, and the way back
    // finds the standard window as laid out, wherever it was dragged.
    void switchAndBack() {
        clickKeys(window(), {"Pic9", "Picc"});
        window().setLeft(3000);
        const Picture normal = window().pictureBox(Picjj).picture();
        press(window(), Picjj);
        QVERIFY(!(window().pictureBox(Picjj).picture() == normal));
        release(window(), "Picjj");
        QVERIFY(!window().isLoaded());
        jjjm& simple = program->simple();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(simple)));
        QCOMPARE(nativeWidget(simple)->pos(), QPoint(72, 4));
        QCOMPARE(display(simple), QString());
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});  // the program did not end in between

        type(simple, "m");
        QVERIFY(!simple.isLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(window())));
        QCOMPARE(nativeWidget(window())->pos(), QPoint(750, 229));
        QVERIFY(window().pictureBox(Picjj).picture() == normal);
        type(window(), "0\r");  // the pending "/" was forgotten
        QCOMPARE(outside.take(),
                 QStringList{"Zolt计算器: ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！"});
    }

    // After a click on a key the display field has the focus again, so typing goes on.
    void typingAfterAClick() {
        click(window(), "Pic4");
        type(window(), "2");
        QCOMPARE(display(window()), QStringLiteral("42"));
    }
};

QTEST_MAIN(StandardWindowTest)
#include "standard_window_test.moc"
