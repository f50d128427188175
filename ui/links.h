#pragma once
// The help file and the maker's web pages, opened by the link labels.

namespace zolt {

void openHelpFile();      // help.chm in the current directory
void openSoftwarePage();  // kSoftwarePage
void openHomePage();      // kHomePage

}  // namespace zolt
