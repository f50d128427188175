#include "platform/ports.h"
#include "platform/display_platform.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>

namespace zolt {

void QtMessageBox::showMessage(const QString& text, const QString& title) {
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles decorate the button; the box has no icon
    box.exec();
}

namespace {

// Started programs get the environment as the calculator received it, without its own settings.
bool startDetached(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const ReceivedVariable& variable : receivedEnvironment()) {
        const QString name = QString::fromStdString(variable.name);
        if (variable.value)
            environment.insert(name, QString::fromStdString(*variable.value));
        else
            environment.remove(name);
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

QString findProgram(const QString& name) {
    const QFileInfo file(name);
    if (file.isAbsolute() || name.contains(u'/'))
        return file.isFile() && file.isExecutable() ? name : QString();
    return QStandardPaths::findExecutable(name);
}

}  // namespace

bool QtProgramStart::startProgram(const QString& commandLine, int /*windowStyle*/) {
    const QString line = commandLine.trimmed();
    if (line.isEmpty()) return false;
    QString program;
    QString rest;
    if (line.startsWith(u'"')) {
        const qsizetype end = line.indexOf(u'"', 1);
        if (end < 0) return false;
        program = findProgram(line.mid(1, end - 1));
        rest = line.mid(end + 1);
    } else {
        // Like the original platform: try the name up to each blank in turn, shortest first.
        qsizetype blank = -1;
        do {
            blank = line.indexOf(u' ', blank + 1);
            program = findProgram(blank < 0 ? line : line.left(blank));
            rest = blank < 0 ? QString() : line.mid(blank + 1);
        } while (program.isEmpty() && blank >= 0);
    }
    if (program.isEmpty()) return false;
    return startDetached(program, QProcess::splitCommand(rest));
}

bool QtProgramStart::openTarget(const QString& target) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && startDetached(opener, {target});
}

namespace {

QtMessageBox qtMessageBox;
QtProgramStart qtProgramStart;

SystemPorts& current() {
    static SystemPorts ports{
        &qtMessageBox,
        &qtProgramStart,
        [] {
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        },
        [] { QCoreApplication::quit(); },
    };
    return ports;
}

}  // namespace

SystemPorts& systemPorts() {
    return current();
}

ScopedSystemPorts::ScopedSystemPorts(SystemPorts ports) : saved_(current()) {
    current() = std::move(ports);
}
ScopedSystemPorts::~ScopedSystemPorts() {
    current() = std::move(saved_);
}

void showMessage(const QString& text, const QString& title) {
    current().messageBox->showMessage(text, title);
}
bool startProgram(const QString& commandLine, int windowStyle) {
    return current().programStart->startProgram(commandLine, windowStyle);
}
bool openTarget(const QString& target) {
    return current().programStart->openTarget(target);
}
void endProgram() {
    current().endNow();
}

}  // namespace zolt
