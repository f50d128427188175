#pragma once
// The two fonts the program carries as resources, registered with Qt under their own family names, and the
// families the layouts ask for mapped onto them, so that the text looks the same on every machine.

namespace zolt {

inline constexpr char kSongFamily[] = "Zolt Song";      // stands in for "宋体" and is the default font
inline constexpr char kDidoneFamily[] = "Zolt Didone";  // stands in for "Bodoni MT Black"
inline constexpr double kDefaultPoints = 9;             // a two-character caption fits a 25 by 17 pixel label

// Registers the built-in fonts once (later calls do nothing), maps the layouts' families onto them and makes
// the song face the application's default font. Needs the application object. False when a font resource
// could not be registered; the text then falls back to the system's fonts.
bool installBundledFonts();

}  // namespace zolt
