#pragma once
// A window's settings and its controls as they stand each time the window is loaded. Plain constant
// tables, so that a window's layout reads line by line like its description and costs nothing at start-up.
// Positions and sizes are in twips (15 per pixel); a null text means "not set".

#include <cstdint>
#include <optional>
#include <span>

namespace zolt {

struct Color {
    std::uint8_t red, green, blue;
    bool operator==(const Color&) const = default;
};

enum class ControlKind : std::uint8_t { PictureBox, Label, TextBox, Timer };
enum class Border : std::uint8_t { None, Single };  // Single: a one-pixel flat line inside the box
enum class TextAlign : std::uint8_t { Left, Right, Center };

// A control's name with its kind: the windows reach their controls through names declared once beside their
// layouts, so that a misspelt name or a name of the wrong kind does not build.
template <ControlKind Kind>
struct ControlName {
    const char* text;
};
using PictureName = ControlName<ControlKind::PictureBox>;
using LabelName = ControlName<ControlKind::Label>;
using TextBoxName = ControlName<ControlKind::TextBox>;
using TimerName = ControlName<ControlKind::Timer>;

struct FontLayout {
    const char* family;  // applied by name, so a substitute registered for the name takes its place
    double points;
    int weight;  // 100 to 900; 400 normal, 900 black
    bool italic;
    bool underline;
};

// What only the one-line text box has. The box shows what its window gives it; nothing else writes to it.
struct TextBoxLayout {
    TextAlign alignment;
    int tabIndex;
};

struct ControlLayout {
    const char* name = nullptr;
    ControlKind kind = ControlKind::PictureBox;
    int left = 0, top = 0, width = 0, height = 0;  // twips, from the window's client origin; unused by timers
    const char* text = nullptr;                    // a label's caption or a text box's text
    std::optional<Color> foreColor = {};           // none: the platform's window text colour
    std::optional<Color> backColor = {};           // none: the platform's window background colour
    const FontLayout* font = nullptr;              // null: the window's default font
    Border border = Border::None;
    const char* toolTip = nullptr;
    int interval = 0;                   // timers only, milliseconds
    const char* picture = nullptr;      // resource path of the picture held at load, or null
    const char* pressedFace = nullptr;  // a key's twin picture box, holding the face shown while pressed
    const TextBoxLayout* textBox = nullptr;
};

// What a screen reader is told about a control, beside what a sighted user sees. A picture box without a
// row is a holder that no one sees, kept out of a screen reader's way; a label without a row is read as
// text, by its caption.
enum class AccessibleRole : std::uint8_t { Button, Link, Text, Graphic, Display };

struct AccessibleLayout {
    const char* control;
    AccessibleRole role;
    const char* name = nullptr;  // null: a label's caption
};

struct FormLayout {
    const char* name;
    const char* caption;
    int left, top, width, height;    // twips; no border, so the outer size is the client size
    std::optional<Color> backColor;  // none: the platform's window background colour
    const char* picture;             // resource path of the background picture, or null
    const char* icon;                // resource path of the window's icon, or null
    std::span<const ControlLayout> controls;
    std::span<const AccessibleLayout> accessible = {};
};

}  // namespace zolt
