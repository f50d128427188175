#include "links.h"

#include <string>

#include "assets/layouts.h"
#include "engine/ports.h"

namespace zolt {
namespace {

constexpr char kBrowser[] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
constexpr char kHelpFile[] = "help.chm";
// The manual installed with the program, where the help file is not at hand: the package's documents lie at
// ../share/doc/zolt from the program's folder, in the build tree as installed.
constexpr char kManual[] = "../share/doc/zolt/manual/index.html";

}  // namespace

LinkTarget linkTarget(Link link) {
    switch (link) {
        case Link::HelpFile:
            return {std::string("hh.exe ") + kHelpFile, WindowStyle::MinimisedWithFocus, kHelpFile, true,
                    kManual};
        case Link::SoftwarePage:
            return {std::string(kBrowser) + ' ' + kSoftwarePage, WindowStyle::NormalWithFocus, kSoftwarePage,
                    false};
        case Link::HomePage:
            return {std::string(kBrowser) + ' ' + kHomePage, WindowStyle::NormalWithFocus, kHomePage, false};
    }
    return {};
}

void openLink(Link link) {
    const LinkTarget target = linkTarget(link);
    const auto failed = zolt::openLink(target);
    if (!failed) return;
    const std::string what = target.isFile ? "无法打开帮助文件：" : "无法打开网页：";
    showMessage(what + *failed, kMessageTitle);
}

}  // namespace zolt
