#include "links.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "assets/layouts.h"
#include "engine/ports.h"
#include "platform/ports.h"

namespace zolt {
namespace {

constexpr int kNormalWithFocus = 1;
constexpr int kMinimisedWithFocus = 2;
constexpr char kBrowser[] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
constexpr char kHelpFile[] = "help.chm";

QString title() {
    return QString::fromUtf8(kMessageTitle.data(), static_cast<qsizetype>(kMessageTitle.size()));
}

#ifdef Q_OS_WIN
void openPage(const char* address) {
    startProgram(QString::fromUtf8(kBrowser) + ' ' + address, kNormalWithFocus);
}
#else
// Without the Windows help viewer and browser, the desktop's default handlers open the same targets; the
// calculator says what could not be opened and goes on.
void openPage(const char* address) {
    if (!openTarget(QString::fromUtf8(address)))
        showMessage(QStringLiteral("无法打开网页：%1").arg(QString::fromUtf8(address)), title());
}
#endif

}  // namespace

void openHelpFile() {
#ifdef Q_OS_WIN
    startProgram(QStringLiteral("hh.exe ") + kHelpFile, kMinimisedWithFocus);
#else
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kHelpFile));
    if (!QFileInfo::exists(path) || !openTarget(path))
        showMessage(QStringLiteral("无法打开帮助文件：%1").arg(path), title());
#endif
}

void openSoftwarePage() {
    openPage(kSoftwarePage);
}
void openHomePage() {
    openPage(kHomePage);
}

}  // namespace zolt
