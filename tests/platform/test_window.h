/*
 * Shared fixture for the platform tests. The name constants label the controls; kTestControls and
 * kTestWindow lay the test window out in twips; qs and filled help with checking text and
 * pictures. Tests build a Form from kTestWindow and fetch each control through its name constant,
 * whose text is also that control's .name in kTestControls.
 */
#pragma once
// A window with one control of each kind, and recorders for the outside effects.

#include <QStringList>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/picture_data.h"
#include "platform/ports.h"
#include "platform/qt/qt_access.h"
#include "tests/support/qt_recorder.h"

namespace zolt::testing {

inline constexpr PictureName kKey{"key"}, kPlain{"plain"}, kFace{"face"}, kHolder{"holder"};
inline constexpr LabelName kLink{"link"};
inline constexpr TextBoxName kField{"field"}, kOther{"other"};
inline constexpr TimerName kTick{"tick"};

// The two text boxes differ in alignment: kField is right-aligned and kOther left-aligned.
inline constexpr TextBoxLayout kFieldSettings{TextAlign::Right, 0};
inline constexpr TextBoxLayout kOtherSettings{TextAlign::Left, 1};

// Pixel geometry: the window 300 x 200 at (60, 40); key (100, 100) 37 x 27 with border, its pressed face
// beside the holder beyond the right edge; plain (200, 10) 40 x 40 without; link (10, 10) 50 x 17; field
// (10, 50) 200 x 27; other (10, 150) 100 x 20.
inline constexpr ControlLayout kTestControls[] = {
    {.name = kKey.text,
     .kind = ControlKind::PictureBox,
     .left = 1500,
     .top = 1500,
     .width = 562,
     .height = 412,
     .border = Border::Single,
     .toolTip = "a key",
     .pressedFace = kFace.text},
    {.name = kPlain.text,
     .kind = ControlKind::PictureBox,
     .left = 3000,
     .top = 150,
     .width = 600,
     .height = 600},
    {.name = kLink.text,
     .kind = ControlKind::Label,
     .left = 150,
     .top = 150,
     .width = 750,
     .height = 255,
     .text = "链接",
     .foreColor = Color{0xFF, 0x80, 0x00}},
    {.name = kField.text,
     .kind = ControlKind::TextBox,
     .left = 150,
     .top = 750,
     .width = 3000,
     .height = 405,
     .text = "",
     .foreColor = Color{0xFF, 0xFF, 0xFF},
     .backColor = Color{0, 0, 0},
     .border = Border::Single,
     .textBox = &kFieldSettings},
    {.name = kOther.text,
     .kind = ControlKind::TextBox,
     .left = 150,
     .top = 2250,
     .width = 1500,
     .height = 300,
     .text = "",
     .border = Border::Single,
     .textBox = &kOtherSettings},
    {.name = kHolder.text,
     .kind = ControlKind::PictureBox,
     .left = 4800,
     .top = 0,
     .width = 375,
     .height = 255,
     .border = Border::Single},
    {.name = kFace.text,
     .kind = ControlKind::PictureBox,
     .left = 5200,
     .top = 0,
     .width = 375,
     .height = 255,
     .border = Border::Single},
    {.name = kTick.text, .kind = ControlKind::Timer, .interval = 1500},
};

// Twips here are 15 to the pixel: left 900 and top 600 put the window at (60, 40). The key's left
// of 1500 is pixel 100, so a press at window pixel (105, 103) reads in the key as (5·15, 3·15) =
// 75,45.
inline constexpr FormLayout kTestWindow{
    "Test", "测试", 900, 600, 4500, 3000, Color{0x10, 0x20, 0x30}, nullptr, nullptr, kTestControls};
// A second window, 1500 twips square at (1500, 1500), with no background colour and no controls.
inline constexpr FormLayout kOtherWindow{"Other", "另一个",     1500,    1500,    1500,
                                         1500,    std::nullopt, nullptr, nullptr, {}};

inline QString qs(std::string_view text) {
    // The string_view is decoded as UTF-8 with its explicit length, so the text need not end in a
    // null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture of one colour, shared like any other.
inline Picture filled(QSize size, QColor color) {
    QPixmap picture(size);
    picture.fill(color);
    // The picture data is held through a shared pointer to const, with an empty name.
    return Picture(std::make_shared<const PictureData>("", std::make_unique<QtPicture>(picture)));
}

}  // namespace zolt::testing
