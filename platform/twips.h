#pragma once
// Twips are 1/1440 inch: 15 to one logical pixel of the screen.

namespace zolt {

inline constexpr int kTwipsPerPixel = 15;

// A position or size in pixels is the twips divided by 15, the fraction dropped (562 twips are 37 pixels).
// Twips come as whole numbers from the layouts and as floats from the windows' positions.
template <typename Twips>
constexpr int pixelsFromTwips(Twips twips) {
    return static_cast<int>(static_cast<double>(twips) / kTwipsPerPixel);
}
template <typename Pixels>
constexpr float twipsFromPixels(Pixels pixels) {
    return static_cast<float>(static_cast<double>(pixels) * kTwipsPerPixel);
}

}  // namespace zolt
