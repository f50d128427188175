// The outside effects on Qt: its message box, programs started detached with the environment the program
// received, the desktop's handler for addresses and files, and the end of the program.

#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/backend.h"
#include "platform/qt/display_platform.h"

namespace zolt {

namespace {

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box's layout keeps an empty column where an icon would stand; without one, the text takes the whole
// width, centred, so that it stands in the middle of the box.
void keepNoRoomForAnIcon(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || text == nullptr) return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (column == 0 && grid->itemAt(i)->spacerItem() != nullptr) delete grid->takeAt(i);
    }
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
    grid->removeWidget(text);
    grid->addWidget(text, row, 0, rows, column + columns);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// A box with the text, the title, one OK button and no icon.
class QtMessageBox final : public MessageBoxPort {
public:
    void showMessage(std::string_view text, std::string_view title) override {
        QMessageBox box;
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(textOf(title));
        box.setTextFormat(Qt::PlainText);
        box.setText(textOf(text));
        box.setStandardButtons(QMessageBox::Ok);
        // Some styles decorate the button; the box has no icon.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        keepNoRoomForAnIcon(box);
        box.exec();
    }
};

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

// Runs the program directly, never through a shell. A blank inside an unquoted program path is taken as
// part of the path when the shorter name does not exist ("C:\Program Files\..."). Window styles have no
// counterpart here and are not applied.
class QtProgramStart final : public ProgramStartPort {
public:
    bool startProgram(std::string_view commandLine, WindowStyle) override {
        const QString line = textOf(commandLine).trimmed();
        if (line.isEmpty()) return false;
        QString program;
        QString rest;
        if (line.startsWith(u'"')) {
            const qsizetype end = line.indexOf(u'"', 1);
            if (end < 0) return false;
            program = findProgram(line.mid(1, end - 1));
            rest = line.mid(end + 1);
        } else {
            // The program is the shortest run of words up to a blank that names an existing program, so
            // that an unquoted path with blanks in it is still found.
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

    bool openTarget(std::string_view target) override {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        return !opener.isEmpty() && startDetached(opener, {textOf(target)});
    }
};

}  // namespace

MessageBoxPort& nativeMessageBox() {
    static QtMessageBox box;
    return box;
}

ProgramStartPort& nativeProgramStart() {
    static QtProgramStart start;
    return start;
}

void endProcessNow() {
    std::_Exit(EXIT_SUCCESS);
}

void quitEventLoop() {
    QCoreApplication::quit();
}

std::optional<std::string> nativeOpenLink(const LinkTarget& link) {
    return openWithDesktopHandler(link);
}

std::string pathInCurrentDirectory(std::string_view name) {
    return QDir::current().absoluteFilePath(textOf(name)).toStdString();
}

std::string pathBesideProgram(std::string_view relative) {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(textOf(relative)))
        .toStdString();
}

bool fileExists(std::string_view path) {
    return QFileInfo::exists(textOf(path));
}

}  // namespace zolt
