#pragma once
// The help file and the maker's web pages, opened by the link labels.

#include "platform/ports.h"

namespace zolt {

enum class Link { HelpFile, SoftwarePage, HomePage };

// How each system opens a link: Windows starts the help viewer minimised or the browser normal, each with
// the focus; elsewhere the desktop's handler opens the help file from the current directory, or else the
// manual installed with the program, or the address.
LinkTarget linkTarget(Link link);

// Opens the link; a message says what could not be opened.
void openLink(Link link);

}  // namespace zolt
