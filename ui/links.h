#pragma once
// The help file and the maker's web pages, opened by the link labels.

#include <QString>

namespace zolt {

enum class Link { HelpFile, SoftwarePage, HomePage };

// What Windows starts for a link: the help viewer minimised (style 2), the browser normal (style 1).
struct WindowsStart {
    QString commandLine;
    int windowStyle;
};
WindowsStart windowsStart(Link link);

// On Windows the command line above; elsewhere the desktop's default handler opens the same target (the
// help file from the current directory, or the web address), and a message says what could not be opened.
void openLink(Link link);

}  // namespace zolt
