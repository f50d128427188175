// The Qt side of the ports: the message box as the user sees it, and starting an outside program by its
// command line, directly and without a shell.

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "modal_guard.h"
#include "platform/display_platform.h"
#include "platform/ports.h"

using namespace zolt;

class PortsTest : public QObject {
    Q_OBJECT

private slots:
    // Modal, with the title, the text, no icon and one OK button; the caller goes on once it is closed.
    void messageBoxIsModalWithOneButton() {
        zolt::testing::expectModalBoxes();
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seen << box->windowTitle() << box->text();
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            box->buttons().front()->click();
        });
        QtMessageBox().showMessage("除数不能为零", "Zolt计算器");
        zolt::testing::expectModalBoxes(false);
        QCOMPARE(seen, (QStringList{"Zolt计算器", "除数不能为零"}));
    }

    // A blank in an unquoted program path belongs to the path when the shorter name does not exist; the
    // rest are the program's arguments, never interpreted by a shell.
    void startsTheProgramNamedByTheLine() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Internet Explorer"));
        const QString program = dir.path() + "/Internet Explorer/browser";
        const QString out = dir.path() + "/arguments";
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QtProgramStart start;
        QVERIFY(start.startProgram(program + " http://www.zolt.example/soft;touch x $HOME", 1));
        QTRY_VERIFY(QFile::exists(out));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()),
                 QString("http://www.zolt.example/soft;touch|x|$HOME|"));
    }

    // A target with blanks, quotes and a shell's special characters reaches the desktop's opener as one
    // argument, untouched.
    void openerGetsTheTargetAsOneArgument() {
        QTemporaryDir dir;
        const QString out = dir.path() + "/arguments";
        QFile script(dir.path() + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8() + ':' + path);

        const QString target = dir.path() + "/help files/a b;touch x $(id) `id` 'q' \"d\" | & > *.chm";
        const bool started = QtProgramStart().openTarget(target);
        qputenv("PATH", path);
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(out));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), target + '|');
        QVERIFY(!QFile::exists("x"));
    }

    // What the calculator sets for itself alone (its window system, no session bus) does not reach the
    // programs it starts: they see the variables as the calculator received them, set or not.
    void startedProgramsGetTheReceivedEnvironment() {
        QTemporaryDir dir;
        const QString out = dir.path() + "/environment";
        const QString program = dir.path() + "/show-environment";
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s|%s|' \"${ZOLT_RECEIVED-unset}\" \"${ZOLT_UNSET-unset}\" > '%1.tmp'\n"
                                    "mv '%1.tmp' '%1'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("ZOLT_RECEIVED", "as received");
        qunsetenv("ZOLT_UNSET");
        setForThisProgram("ZOLT_RECEIVED", "changed");
        setForThisProgram("ZOLT_UNSET", "set");
        setForThisProgram("ZOLT_RECEIVED", "changed again");  // the first received value is kept
        QCOMPARE(qgetenv("ZOLT_RECEIVED"), QByteArray("changed again"));

        QVERIFY(QtProgramStart().startProgram(program, 1));
        QTRY_VERIFY(QFile::exists(out));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), QString("as received|unset|"));
    }

    void missingProgramDoesNotStart() {
        QtProgramStart start;
        QVERIFY(!start.startProgram("hh.exe help.chm", 2));
        QVERIFY(!start.startProgram("", 1));
        QVERIFY(!start.startProgram("/nonexistent/dir/program with blanks", 1));
    }
};

QTEST_MAIN(PortsTest)
#include "ports_test.moc"
