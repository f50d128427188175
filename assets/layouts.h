#pragma once
// The four windows as they are laid out each time they are loaded, and the names of their controls, by
// which the windows reach them.

#include <cstdint>
#include <span>

#include "engine/calculator.h"
#include "platform/layout.h"

namespace zolt {

extern const FormLayout frmheadLayout;   // the splash window
extern const FormLayout frmmainLayout;   // the standard calculator window
extern const FormLayout jjjmLayout;      // the simple calculator window
extern const FormLayout frmaboutLayout;  // the about window

// What a calculator window's keys stand for, beside its layout: each presses one of the calculator's keys,
// on its click, or on the mouse press (the simple window's sign label). A typed key presses the same.
enum class PressedOn : std::uint8_t { Click, MouseDown };
struct KeyLayout {
    const char* control;
    CalculatorKey key;
    PressedOn on = PressedOn::Click;
};
extern const std::span<const KeyLayout> frmmainKeys;
extern const std::span<const KeyLayout> jjjmKeys;

// The names of each window's controls.
namespace controls {

// What both calculator windows have, under the same names.
namespace calculator {
inline constexpr TextBoxName sr{"sr"};
inline constexpr PictureName Picjs{"Picjs"}, Picjq{"Picjq"}, Piccy{"Piccy"}, Picc{"Picc"}, Picdy{"Picdy"};
inline constexpr PictureName Pic{"Pic"};  // the holder through which a key and its pressed face swap pictures
inline constexpr LabelName Labelpage{"Labelpage"}, Labelabout{"Labelabout"}, Labelhelp{"Labelhelp"};
}  // namespace calculator

namespace frmhead {
inline constexpr LabelName Label1{"Label1"};
inline constexpr TimerName Timer1{"Timer1"};
}  // namespace frmhead

namespace frmmain {
using namespace calculator;
inline constexpr PictureName Picend{"Picend"}, Picjj{"Picjj"};
inline constexpr PictureName Pic0{"Pic0"}, Pic1{"Pic1"}, Pic2{"Pic2"}, Pic3{"Pic3"}, Pic4{"Pic4"},
    Pic5{"Pic5"}, Pic6{"Pic6"}, Pic7{"Pic7"}, Pic8{"Pic8"}, Pic9{"Pic9"};
inline constexpr PictureName Picpf{"Picpf"}, Pickf{"Pickf"}, Picql{"Picql"}, Piczf{"Piczf"}, Picxsd{"Picxsd"};
inline constexpr PictureName fsPic0{"fsPic0"}, fsPic1{"fsPic1"}, fsPic2{"fsPic2"}, fsPic3{"fsPic3"},
    fsPic4{"fsPic4"}, fsPic5{"fsPic5"}, fsPic6{"fsPic6"}, fsPic7{"fsPic7"}, fsPic8{"fsPic8"},
    fsPic9{"fsPic9"}, fsPiczf{"fsPiczf"}, fsPicxsd{"fsPicxsd"}, fsPicjj{"fsPicjj"};
}  // namespace frmmain

namespace jjjm {
using namespace calculator;
inline constexpr PictureName biaozhun{"biaozhun"}, biaozhunfs{"biaozhunfs"};
inline constexpr PictureName fsPicjs{"fsPicjs"}, fsPicjq{"fsPicjq"}, fsPiccy{"fsPiccy"}, fsPicc{"fsPicc"},
    fsPicdy{"fsPicdy"};
inline constexpr LabelName labelmore{"labelmore"}, Labelpf{"Labelpf"}, Labelkf{"Labelkf"}, Labelzf{"Labelzf"},
    Labelqc{"Labelqc"}, labelyc{"labelyc"}, Labelend{"Labelend"};
}  // namespace jjjm

namespace frmabout {
inline constexpr PictureName Picture1{"Picture1"};
inline constexpr LabelName aboutrjm{"aboutrjm"}, aboutbb{"aboutbb"}, aboutpage{"aboutpage"},
    aboutgb{"aboutgb"};
inline constexpr TimerName Timer1{"Timer1"};
}  // namespace frmabout

}  // namespace controls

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
