#pragma once
// The fonts, picture folders and icon the program carries, as the toolkit layer installs them.

#include <span>

#include "platform/application.h"

namespace zolt {

// The families the layouts ask for, and the program's own fonts that stand in for them.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kBodoniBlack[] = "Bodoni MT Black";
inline constexpr char kSongFamily[] = "Zolt Song";      // stands in for 宋体 and is the default font
inline constexpr char kDidoneFamily[] = "Zolt Didone";  // stands in for Bodoni MT Black
inline constexpr double kDefaultPoints = 9;             // a two-character caption fits a 25 by 17 pixel label

inline constexpr char kProgramIcon[] = ":/icon/zolt.ico";

inline constexpr BundledFont kBundledFonts[] = {
    {":/fonts/ZoltSong-Regular.otf", kSongFamily, kSongTi},
    {":/fonts/ZoltDidone-Black.ttf", kDidoneFamily, kBodoniBlack},
};

#ifdef _WIN32
// Written by the build: each file of the resource list with the number of its RCDATA resource.
extern const std::span<const NumberedResource> kNumberedResources;
inline constexpr const std::span<const NumberedResource>* kNumbered = &kNumberedResources;
#else
inline constexpr const std::span<const NumberedResource>* kNumbered = nullptr;  // Qt's resources by path
#endif

inline constexpr Resources kResources{
    kBundledFonts, kSongFamily, kDefaultPoints, ":/pictures/", ":/pictures@2x/", kProgramIcon, kNumbered,
};

}  // namespace zolt
