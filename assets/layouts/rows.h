#pragma once
// Short forms for the rows of the layout tables, one per kind of control, so that a row reads like the
// window's table: name, Left, Top, Width, Height, then what the kind has.

#include "platform/layout.h"

namespace zolt::rows {

inline constexpr Border kBorder = Border::Single;
inline constexpr Border kNoBorder = Border::None;

inline constexpr FontLayout kBodoniBlack12{"Bodoni MT Black", 12, 900, false, false, 0};
inline constexpr FontLayout kBodoniBlack9{"Bodoni MT Black", 9, 900, false, false, 0};
inline constexpr FontLayout kSongTi10_5{"宋体", 10.5, 400, false, false, 134};

inline constexpr TextBoxLayout kStandardDisplay{14, true, TextAlign::Right, 0};
inline constexpr TextBoxLayout kSimpleDisplay{16, true, TextAlign::Center, 0};

constexpr ControlLayout picture(const char* name, int left, int top, int width, int height, Border border,
                                const char* picture, const char* toolTip = nullptr) {
    return {.name = name,
            .kind = ControlKind::PictureBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .border = border,
            .toolTip = toolTip,
            .picture = picture};
}

constexpr ControlLayout label(const char* name, int left, int top, int width, int height, const char* caption,
                              const char* foreColor, const char* toolTip = nullptr,
                              const FontLayout* font = nullptr) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption,
            .foreColor = foreColor,
            .font = font,
            .toolTip = toolTip};
}

constexpr ControlLayout textBox(const char* name, int left, int top, int width, int height,
                                const char* backColor, const char* foreColor, const FontLayout* font,
                                const TextBoxLayout* settings, const char* toolTip) {
    return {.name = name,
            .kind = ControlKind::TextBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = "",
            .foreColor = foreColor,
            .backColor = backColor,
            .font = font,
            .border = Border::Single,
            .toolTip = toolTip,
            .textBox = settings};
}

// Roles for the screen readers' table beside each window's controls.
inline constexpr AccessibleRole kButton = AccessibleRole::Button;
inline constexpr AccessibleRole kLink = AccessibleRole::Link;
inline constexpr AccessibleRole kGraphic = AccessibleRole::Graphic;
inline constexpr AccessibleRole kDisplay = AccessibleRole::Display;

constexpr ControlLayout timer(const char* name, int interval) {
    return {.name = name, .kind = ControlKind::Timer, .interval = interval};
}

}  // namespace zolt::rows
