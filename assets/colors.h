#pragma once
// The program's colours, each defined once: the layouts and the windows' handlers use the same values.

#include "platform/layout.h"

namespace zolt {

inline constexpr Color kOrange{255, 128, 0};       // a pressed label, the simple window's links
inline constexpr Color kLightGrey{192, 192, 192};  // the standard window's links, the splash's version
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kDarkGrey{64, 64, 64};  // the about window's text, the simple window's background
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};             // the about window's web link
inline constexpr Color kDisplayGrey{224, 224, 224};  // the simple window's display
inline constexpr Color kAboutGrey{207, 207, 207};    // the about window's background

}  // namespace zolt
