// The standard window: what its behaviour rows (tests/support/behaviour_rows.cpp) do not show: a switch in
// the middle of a drag, a press lost to another window, and the links as each system opens them.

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

    // A press on 7 that another window takes over (a dialog, the user's Alt+Tab): the key is at rest again
    // at once; its late release types nothing, and the next click types 7 once.
    void aPressLostToAnotherWindow() {
        QWidget* w = nativeWidget(window());
        QVERIFY(QTest::qWaitForWindowActive(w));
        const Picture resting = Picture::fromResource(window().pictureBox(Pic7).layout().picture);
        press(window(), Pic7);
        QVERIFY(!(window().pictureBox(Pic7).picture() == resting));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(window().pictureBox(Pic7).picture() == resting);
        release(window(), Pic7);
        QCOMPARE(display(window()), QString());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        click(window(), Pic7);
        QCOMPARE(display(window()), QStringLiteral("7"));
        QVERIFY(window().pictureBox(Pic7).picture() == resting);
        QVERIFY(window().textBox(sr).hasFocus());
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
};

QTEST_MAIN(StandardWindowTest)
#include "standard_window_test.moc"
