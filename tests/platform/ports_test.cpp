// The Qt side of the ports: the message box as the user sees it, and starting an outside program by its
// command line, directly and without a shell.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "modal_guard.h"
#include "platform/ports.h"
#include "platform/qt/display_platform.h"

using namespace zolt;

namespace {

// A script that writes its arguments (or other words it is given), each followed by "|", to a file once
// it has them all.
struct ArgumentRecorder {
    QTemporaryDir dir;
    QString out = dir.path() + "/arguments";

    QString write(const QString& relativePath, const QString& words = "\"$@\"") const {
        const QString program = dir.path() + '/' + relativePath;
        QDir().mkpath(QFileInfo(program).path());
        QFile script(program);
        if (!script.open(QIODevice::WriteOnly)) return {};
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' %1 > '%2.tmp' && mv '%2.tmp' '%2'\n")
                         .arg(words, out)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }
    QString arguments() const {
        QFile written(out);
        return written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    }
};

ProgramStartPort& programStart() {
    return *systemPorts().programStart;
}

}  // namespace

class PortsTest : public QObject {
    Q_OBJECT

private slots:
    // Modal, with the title, the text, no icon and one OK button; the caller goes on once it is closed.
    // Without an icon the text keeps no room for one: it stands in the middle of the box.
    void messageBoxIsModalWithOneButton() {
        zolt::testing::expectModalBoxes();
        QStringList seen;
        int buttons = 0, left = -1, right = -1;
        bool ok = false, noIcon = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            seen << box->windowTitle() << box->text();
            noIcon = box->icon() == QMessageBox::NoIcon;
            buttons = int(box->buttons().size());
            ok = box->standardButton(box->buttons().front()) == QMessageBox::Ok;
            if (const auto* text = box->findChild<QLabel*>("qt_msgbox_label")) {
                const QRect ink = text->fontMetrics().boundingRect(text->contentsRect(),
                                                                   int(text->alignment()), text->text());
                left = text->mapTo(box, ink.topLeft()).x();
                right = box->width() - 1 - text->mapTo(box, ink.topRight()).x();
            }
            box->buttons().front()->click();
        });
        systemPorts().messageBox->showMessage("除数不能为零", "Zolt计算器");
        zolt::testing::expectModalBoxes(false);
        QCOMPARE(seen, (QStringList{"Zolt计算器", "除数不能为零"}));
        QVERIFY(noIcon);
        QCOMPARE(buttons, 1);
        QVERIFY(ok);
        QVERIFY2(left >= 0 && qAbs(left - right) <= 2,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(left).arg(right)));
    }

    // What starts reaches the program as its arguments, never through a shell. A blank in an unquoted
    // program path belongs to the path when the shorter name does not exist; the desktop's opener gets a
    // target with blanks, quotes and a shell's special characters as one argument, untouched.
    void argumentsReachTheProgramUntouched_data() {
        QTest::addColumn<QString>("program");  // under the recorder's folder
        QTest::addColumn<bool>("opener");      // openTarget instead of startProgram
        QTest::addColumn<QString>("rest");     // after the program's path, or the target after the folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("unquoted path with a blank")
            << "Internet Explorer/browser" << false << " http://www.zolt.example/soft;touch x $HOME"
            << "http://www.zolt.example/soft;touch|x|$HOME|";
        const QString target = "/help files/a b;touch x $(id) `id` 'q' \"d\" | & > *.chm";
        QTest::newRow("opener's target") << "xdg-open" << true << target << "<folder>" + target + '|';
    }
    void argumentsReachTheProgramUntouched() {
        QFETCH(QString, program);
        QFETCH(bool, opener);
        QFETCH(QString, rest);
        QFETCH(QString, expected);
        ArgumentRecorder recorder;
        const QString path = recorder.write(program);
        expected.replace("<folder>", recorder.dir.path());
        bool started = false;
        if (opener) {
            const QByteArray searched = qgetenv("PATH");
            qputenv("PATH", recorder.dir.path().toUtf8() + ':' + searched);
            started = programStart().openTarget((recorder.dir.path() + rest).toStdString());
            qputenv("PATH", searched);
        } else {
            started = programStart().startProgram((path + rest).toStdString(), WindowStyle::NormalWithFocus);
        }
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(recorder.out));
        QCOMPARE(recorder.arguments(), expected);
        QVERIFY(!QFile::exists("x"));
    }

    // What the calculator sets for itself alone (its window system, no session bus) does not reach the
    // programs it starts: they see the variables as the calculator received them, set or not.
    void startedProgramsGetTheReceivedEnvironment() {
        ArgumentRecorder recorder;
        const QString program =
            recorder.write("show-environment", "\"${ZOLT_RECEIVED-unset}\" \"${ZOLT_UNSET-unset}\"");
        qputenv("ZOLT_RECEIVED", "as received");
        qunsetenv("ZOLT_UNSET");
        setForThisProgram("ZOLT_RECEIVED", "changed");
        setForThisProgram("ZOLT_UNSET", "set");
        setForThisProgram("ZOLT_RECEIVED", "changed again");  // the first received value is kept
        QCOMPARE(qgetenv("ZOLT_RECEIVED"), QByteArray("changed again"));

        QVERIFY(programStart().startProgram(program.toStdString(), WindowStyle::NormalWithFocus));
        QTRY_VERIFY(QFile::exists(recorder.out));
        QCOMPARE(recorder.arguments(), QString("as received|unset|"));
    }

    void missingProgramDoesNotStart() {
        QVERIFY(!programStart().startProgram("hh.exe help.chm", WindowStyle::MinimisedWithFocus));
        QVERIFY(!programStart().startProgram("", WindowStyle::NormalWithFocus));
        QVERIFY(!programStart().startProgram("/nonexistent/dir/program with blanks",
                                             WindowStyle::NormalWithFocus));
    }
};

QTEST_MAIN(PortsTest)
#include "ports_test.moc"
