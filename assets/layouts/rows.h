/*
 * Builds each row of the window tables at compile time with one constexpr helper per control kind.
 * Each helper fills a ControlLayout by designated initializers, so any field a kind does not name
 * keeps its default. key is built on picture and only adds the pressed face's holder. presses and
 * reads reduce a typed control name to its text for the key and screen-reader tables.
 */
#pragma once
// Short forms for the rows of the layout tables, one per kind of control, so that a row reads like the
// window's table: name, Left, Top, Width, Height, then what the kind has.

#include "assets/colors.h"
#include "assets/layouts.h"
#include "assets/resources.h"
#include "platform/layout.h"

namespace zolt::rows {

inline constexpr Border kBorder = Border::Single;
inline constexpr Border kNoBorder = Border::None;

inline constexpr FontLayout kBodoniBlack12{kBodoniBlack, 12, 900, false, false};
inline constexpr FontLayout kBodoniBlack9{kBodoniBlack, 9, 900, false, false};
inline constexpr FontLayout kSongTi10_5{kSongTi, 10.5, 400, false, false};

inline constexpr TextBoxLayout kStandardDisplay{TextAlign::Right, 0};
inline constexpr TextBoxLayout kSimpleDisplay{TextAlign::Center, 0};

constexpr ControlLayout picture(PictureName name, int left, int top, int width, int height, Border border,
                                const char* picture, const char* toolTip = nullptr) {
    return {.name = name.text,
            .kind = ControlKind::PictureBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .border = border,
            .toolTip = toolTip,
            .picture = picture};
}

// A key: a picture box whose pressed face waits in its twin.
constexpr ControlLayout key(PictureName name, int left, int top, int width, int height, Border border,
                            const char* picture, PictureName pressedFace, const char* toolTip = nullptr) {
    // Reusing picture keeps a key's row identical to a plain picture's except for pressedFace;
    // frmmain's Pic7, for example, gets fsPic7 as its pressed face.
    ControlLayout row = rows::picture(name, left, top, width, height, border, picture, toolTip);
    row.pressedFace = pressedFace.text;
    return row;
}

// The font defaults to null, so only a label that passes one, such as the about window's close
// label with kSongTi10_5, asks for its own font.
constexpr ControlLayout label(LabelName name, int left, int top, int width, int height, const char* caption,
                              Color foreColor, const char* toolTip = nullptr,
                              const FontLayout* font = nullptr) {
    return {.name = name.text,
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

constexpr ControlLayout textBox(TextBoxName name, int left, int top, int width, int height, Color backColor,
                                Color foreColor, const FontLayout* font, const TextBoxLayout* settings,
                                const char* toolTip) {
    // The text always starts empty and the border is always Single, whatever the caller's table
    // says; the tooltip has no default, so every text box row must pass one.
    return {.name = name.text,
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

constexpr ControlLayout timer(TimerName name, int interval) {
    // A timer row sets no position or size; those fields stay at their defaults.
    return {.name = name.text, .kind = ControlKind::Timer, .interval = interval};
}

// Rows of the screen readers' table beside each window's controls.
inline constexpr AccessibleRole kButton = AccessibleRole::Button;
inline constexpr AccessibleRole kLink = AccessibleRole::Link;
inline constexpr AccessibleRole kGraphic = AccessibleRole::Graphic;
inline constexpr AccessibleRole kDisplay = AccessibleRole::Display;

// Rows of the table of what each key presses.
template <ControlKind Kind>
constexpr KeyLayout presses(ControlName<Kind> control, CalculatorKey key, PressedOn on = PressedOn::Click) {
    return {control.text, key, on};
}

// Taking ControlName<Kind> accepts a name of any kind, but only its text is stored, so the kind is
// no longer known past this call. The name defaults to null, as in reads(Labelpage, kLink).
template <ControlKind Kind>
constexpr AccessibleLayout reads(ControlName<Kind> control, AccessibleRole role, const char* name = nullptr) {
    return {control.text, role, name};
}

}  // namespace zolt::rows
