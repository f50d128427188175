// The standard calculator window: links and display at the top, the key grid below, and the pressed
// faces parked in holders to the right of the window's width of 2730.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;
using namespace controls::frmmain;

// clang-format off
constexpr ControlLayout kControls[] = {
    //      name      Left  Top   Width Height border  picture                            tooltip
    picture(Picend,   1928, 0,    682, 255, kNoBorder, ":/pictures/Frmmain/Picend.jpg",   "退出程序"),
    //      name      Left  Top   Width Height border  picture                            pressed face
    key(    Picjj,    2080, 440,  382, 352, kNoBorder, ":/pictures/Frmmain/Picjj.jpg",    fsPicjj,  "精简界面模式"),
    //      name        Left  Top  Width Height caption text colour tooltip
    label(  Labelpage,  300,  520, 375, 255, "首页", kLightGrey, "链接到软件首页"),
    label(  Labelabout, 875,  520, 375, 255, "关于", kLightGrey, "软件信息"),
    label(  Labelhelp,  1440, 520, 375, 255, "帮助", kLightGrey, "打开帮助文件"),
    //      name  Left Top   Width Height background text    font             settings
    textBox(sr,   173, 1000, 2350, 405,   kBlack,    kWhite, &kBodoniBlack12, &kStandardDisplay,
            "此处用于输入数据或输出结果"),

    // The key grid: columns at 173, 787, 1388, 2000; rows at 1580, 2060, 2540, 3020, 3500.
    picture(Picpf,    173,  1580, 562, 412, kBorder,   ":/pictures/Frmmain/Picpf.jpg"),
    picture(Pickf,    787,  1580, 562, 412, kBorder,   ":/pictures/Frmmain/Pickf.jpg"),
    picture(Picql,    1388, 1580, 562, 412, kBorder,   ":/pictures/Frmmain/Picql.jpg"),
    picture(Picjs,    2000, 1580, 562, 412, kBorder,   ":/pictures/Frmmain/Picjs.jpg"),
    key(    Pic7,     173,  2060, 562, 412, kBorder,   ":/pictures/Frmmain/Pic7.jpg",     fsPic7),
    key(    Pic8,     787,  2060, 562, 412, kBorder,   ":/pictures/Frmmain/Pic8.jpg",     fsPic8),
    key(    Pic9,     1388, 2060, 562, 412, kBorder,   ":/pictures/Frmmain/Pic9.jpg",     fsPic9),
    picture(Picjq,    2000, 2060, 562, 412, kBorder,   ":/pictures/Frmmain/Picjq.jpg"),
    key(    Pic4,     173,  2540, 562, 412, kBorder,   ":/pictures/Frmmain/Pic4.jpg",     fsPic4),
    key(    Pic5,     787,  2540, 562, 412, kBorder,   ":/pictures/Frmmain/Pic5.jpg",     fsPic5),
    key(    Pic6,     1388, 2540, 562, 412, kBorder,   ":/pictures/Frmmain/Pic6.jpg",     fsPic6),
    picture(Piccy,    2000, 2540, 562, 412, kBorder,   ":/pictures/Frmmain/Piccy.jpg"),
    key(    Pic1,     173,  3020, 562, 412, kBorder,   ":/pictures/Frmmain/Pic1.jpg",     fsPic1),
    key(    Pic2,     787,  3020, 562, 412, kBorder,   ":/pictures/Frmmain/Pic2.jpg",     fsPic2),
    key(    Pic3,     1388, 3020, 562, 412, kBorder,   ":/pictures/Frmmain/Pic3.jpg",     fsPic3),
    picture(Picc,     2000, 3020, 562, 412, kBorder,   ":/pictures/Frmmain/Picc.jpg"),
    key(    Piczf,    173,  3500, 562, 412, kBorder,   ":/pictures/Frmmain/Piczf.jpg",    fsPiczf),
    key(    Pic0,     787,  3500, 562, 412, kBorder,   ":/pictures/Frmmain/Pic0.jpg",     fsPic0),
    key(    Picxsd,   1388, 3500, 562, 412, kBorder,   ":/pictures/Frmmain/Picxsd.jpg",   fsPicxsd),
    picture(Picdy,    2000, 3500, 562, 412, kBorder,   ":/pictures/Frmmain/Picdy.jpg"),

    // Hidden holders, right of the window.
    picture(Pic,      3000, 0,    375, 255, kBorder,   nullptr),
    picture(fsPic0,   3360, 0,    495, 375, kBorder,   ":/pictures/Frmmain/fsPic0.jpg"),
    picture(fsPic1,   3360, 360,  495, 375, kBorder,   ":/pictures/Frmmain/fsPic1.jpg"),
    picture(fsPic2,   3360, 720,  495, 375, kBorder,   ":/pictures/Frmmain/fsPic2.jpg"),
    picture(fsPic3,   3360, 1080, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic3.jpg"),
    picture(fsPic4,   3360, 1440, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic4.jpg"),
    picture(fsPic5,   3360, 1800, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic5.jpg"),
    picture(fsPic6,   3360, 2160, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic6.jpg"),
    picture(fsPic7,   3360, 2520, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic7.jpg"),
    picture(fsPic8,   3360, 2880, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic8.jpg"),
    picture(fsPic9,   3360, 3240, 495, 375, kBorder,   ":/pictures/Frmmain/fsPic9.jpg"),
    picture(fsPiczf,  3360, 3600, 495, 375, kBorder,   ":/pictures/Frmmain/fsPiczf.jpg"),
    picture(fsPicxsd, 3360, 3960, 495, 375, kBorder,   ":/pictures/Frmmain/fsPicxsd.jpg"),
    picture(fsPicjj,  3360, 4320, 495, 375, kBorder,   ":/pictures/Frmmain/fsPicjj.jpg"),
};

// What a screen reader says: each key by its face or tooltip; the holders right of the window go unnamed.
constexpr AccessibleLayout kAccessible[] = {
    reads(Picend, kButton, "退出程序"),   reads(Picjj, kButton, "精简界面模式"),
    reads(Labelpage, kLink),              reads(Labelabout, kLink),
    reads(Labelhelp, kLink),              reads(sr, kDisplay, "计算结果"),
    reads(Picpf, kButton, "平方"),        reads(Pickf, kButton, "开方"),
    reads(Picql, kButton, "清零"),        reads(Picjs, kButton, "加"),
    reads(Pic7, kButton, "7"),            reads(Pic8, kButton, "8"),
    reads(Pic9, kButton, "9"),            reads(Picjq, kButton, "减"),
    reads(Pic4, kButton, "4"),            reads(Pic5, kButton, "5"),
    reads(Pic6, kButton, "6"),            reads(Piccy, kButton, "乘"),
    reads(Pic1, kButton, "1"),            reads(Pic2, kButton, "2"),
    reads(Pic3, kButton, "3"),            reads(Picc, kButton, "除"),
    reads(Piczf, kButton, "正负"),        reads(Pic0, kButton, "0"),
    reads(Picxsd, kButton, "小数点"),     reads(Picdy, kButton, "等于"),
};

// What each key presses: the digits, the point, the sign, the clear key, the functions and the operators.
using K = CalculatorKey;
constexpr KeyLayout kKeys[] = {
    presses(Pic0, K::Digit0), presses(Pic1, K::Digit1), presses(Pic2, K::Digit2), presses(Pic3, K::Digit3),
    presses(Pic4, K::Digit4), presses(Pic5, K::Digit5), presses(Pic6, K::Digit6), presses(Pic7, K::Digit7),
    presses(Pic8, K::Digit8), presses(Pic9, K::Digit9),
    presses(Picxsd, K::DecimalPoint), presses(Piczf, K::SignChange), presses(Picql, K::Clear),
    presses(Pickf, K::SquareRoot),    presses(Picpf, K::Square),
    presses(Picjs, K::Add),           presses(Picjq, K::Subtract),   presses(Piccy, K::Multiply),
    presses(Picc, K::Divide),         presses(Picdy, K::Equals),
};
// clang-format on

}  // namespace

extern const std::span<const KeyLayout> frmmainKeys{kKeys};

extern const FormLayout frmmainLayout{
    "Frmmain",    "竞赛版",  11250,       3435, 2730, 5025, std::nullopt, ":/pictures/Frmmain/Form.jpg",
    kProgramIcon, kControls, kAccessible,
};

}  // namespace zolt
