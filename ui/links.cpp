#include "links.h"

#include <QDir>
#include <QFileInfo>

#include "assets/layouts.h"
#include "engine/ports.h"
#include "platform/ports.h"

namespace zolt {
namespace {

constexpr int kNormalWithFocus = 1;
constexpr int kMinimisedWithFocus = 2;
constexpr char kBrowser[] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
constexpr char kHelpFile[] = "help.chm";

[[maybe_unused]] void openWithTheDesktop(Link link) {
    const bool help = link == Link::HelpFile;
    const QString target = help ? QDir::current().absoluteFilePath(QString::fromLatin1(kHelpFile))
                                : QString::fromLatin1(link == Link::SoftwarePage ? kSoftwarePage : kHomePage);
    const bool found = !help || QFileInfo::exists(target);
    if (found && openTarget(target)) return;
    const QString title =
        QString::fromUtf8(kMessageTitle.data(), static_cast<qsizetype>(kMessageTitle.size()));
    showMessage((help ? QStringLiteral("无法打开帮助文件：") : QStringLiteral("无法打开网页：")) + target,
                title);
}

}  // namespace

WindowsStart windowsStart(Link link) {
    switch (link) {
        case Link::HelpFile: return {QStringLiteral("hh.exe ") + kHelpFile, kMinimisedWithFocus};
        case Link::SoftwarePage:
            return {QString::fromLatin1(kBrowser) + ' ' + kSoftwarePage, kNormalWithFocus};
        case Link::HomePage: return {QString::fromLatin1(kBrowser) + ' ' + kHomePage, kNormalWithFocus};
    }
    return {};
}

void openLink(Link link) {
#ifdef Q_OS_WIN
    const WindowsStart start = windowsStart(link);
    startProgram(start.commandLine, start.windowStyle);
#else
    openWithTheDesktop(link);
#endif
}

}  // namespace zolt
