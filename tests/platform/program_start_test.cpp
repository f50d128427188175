// Starting an outside program by its command line, directly and without a shell.

#include <QTemporaryDir>
#include <QtTest>

#include "platform/ports.h"

using namespace zolt;

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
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

    void missingProgramDoesNotStart() {
        QtProgramStart start;
        QVERIFY(!start.startProgram("hh.exe help.chm", 2));
        QVERIFY(!start.startProgram("", 1));
        QVERIFY(!start.startProgram("/nonexistent/dir/program with blanks", 1));
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
