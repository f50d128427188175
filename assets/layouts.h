#pragma once
// The four windows as they are laid out each time they are loaded.

#include "platform/layout.h"

namespace zolt {

extern const FormLayout frmheadLayout;   // the splash window
extern const FormLayout frmmainLayout;   // the standard calculator window
extern const FormLayout jjjmLayout;      // the simple calculator window
extern const FormLayout frmaboutLayout;  // the about window

// The maker's home page, shown by the about window's link and opened by it; the calculator windows'
// home page link opens the software page.
inline constexpr char kHomePage[] = "http://www.zolt.example/";
inline constexpr char kSoftwarePage[] = "http://www.zolt.example/soft";

// Sizes of the simple window, in twips.
inline constexpr int kSimpleFullWidth = 4515;
inline constexpr int kSimpleFullHeight = 555;
inline constexpr int kSimpleHiddenWidth = 4950;
inline constexpr int kSimpleHiddenHeight = 330;

}  // namespace zolt
