#pragma once
// Twips are 1/1440 inch: 15 to one logical pixel of the screen.

namespace zolt {

inline constexpr int kTwipsPerPixel = 15;

// A position or size in pixels is the twips divided by 15, the fraction dropped (562 twips are 37 pixels).
constexpr int pixelsFromTwips(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}
constexpr float twipsFromPixels(double pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

}  // namespace zolt
