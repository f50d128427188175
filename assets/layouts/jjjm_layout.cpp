// The simple calculator window: a strip of two rows at its full size, the first row alone at its hidden
// size. The pressed faces are parked in holders below its tallest size of 555.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;
using namespace controls::jjjm;

// clang-format off
constexpr ControlLayout kControls[] = {
    // First row.
    //      name        Left  Top   Width Height border  picture                           pressed face tooltip
    key(    biaozhun,   10,   25,   382, 276, kNoBorder, ":/pictures/jjjm/biaozhun.jpg",   biaozhunfs, "标准界面模式"),
    //      name  Left Top Width Height background    text    font            settings
    textBox(sr,   400, 10, 1995, 300,   kDisplayGrey, kBlack, &kBodoniBlack9, &kSimpleDisplay,
            "移动窗体请在此处拖动"),
    key(    Picjs,      2420, 10,   412, 300, kBorder,   ":/pictures/jjjm/Picjs.jpg",      fsPicjs),
    key(    Picjq,      2840, 10,   412, 300, kBorder,   ":/pictures/jjjm/Picjq.jpg",      fsPicjq),
    key(    Piccy,      3260, 10,   412, 300, kBorder,   ":/pictures/jjjm/Piccy.jpg",      fsPiccy),
    key(    Picc,       3680, 10,   412, 300, kBorder,   ":/pictures/jjjm/Picc.jpg",       fsPicc),
    key(    Picdy,      4100, 10,   412, 300, kBorder,   ":/pictures/jjjm/Picdy.jpg",      fsPicdy),
    //      name        Left  Top  Width Height caption text colour
    label(  labelmore,  4560, 80,  375, 255, "更多", kOrange),

    // Second row.
    label(  Labelpf,    260,  360, 375, 255, "平方", kWhite),
    label(  Labelkf,    710,  360, 375, 255, "开方", kWhite),
    label(  Labelzf,    1150, 360, 375, 255, "正负", kWhite),
    label(  Labelqc,    1600, 360, 375, 255, "清除", kWhite),
    label(  labelyc,    2090, 360, 375, 255, "隐藏", kWhite),
    label(  Labelend,   2560, 360, 375, 255, "退出", kWhite),
    label(  Labelpage,  3170, 360, 375, 255, "首页", kOrange, "链接到软件首页"),
    label(  Labelabout, 3650, 360, 375, 255, "关于", kOrange, "软件信息"),
    label(  Labelhelp,  4100, 360, 375, 255, "帮助", kOrange, "打开帮助文件"),

    // Hidden holders, below the window.
    picture(fsPicjs,    0,    2040, 375, 255, kBorder,   ":/pictures/jjjm/fsPicjs.jpg"),
    picture(fsPicjq,    360,  2040, 375, 255, kBorder,   ":/pictures/jjjm/fsPicjq.jpg"),
    picture(fsPiccy,    720,  2040, 375, 255, kBorder,   ":/pictures/jjjm/fsPiccy.jpg"),
    picture(fsPicc,     1080, 2040, 375, 255, kBorder,   ":/pictures/jjjm/fsPicc.jpg"),
    picture(fsPicdy,    1440, 2040, 375, 255, kBorder,   ":/pictures/jjjm/fsPicdy.jpg"),
    picture(biaozhunfs, 1800, 2040, 375, 255, kBorder,   ":/pictures/jjjm/biaozhunfs.jpg"),
    picture(Pic,        2160, 2040, 495, 255, kBorder,   nullptr),
};

// What a screen reader says: the keys by their faces or tooltip, the second row's functions as buttons and
// its links as links; the holders below the window go unnamed.
constexpr AccessibleLayout kAccessible[] = {
    reads(biaozhun, kButton, "标准界面模式"), reads(sr, kDisplay, "计算结果"),
    reads(Picjs, kButton, "加"),              reads(Picjq, kButton, "减"),
    reads(Piccy, kButton, "乘"),              reads(Picc, kButton, "除"),
    reads(Picdy, kButton, "等于"),            reads(labelmore, kButton),
    reads(Labelpf, kButton),                  reads(Labelkf, kButton),
    reads(Labelzf, kButton),                  reads(Labelqc, kButton),
    reads(labelyc, kButton),                  reads(Labelend, kButton),
    reads(Labelpage, kLink),                  reads(Labelabout, kLink),
    reads(Labelhelp, kLink),
};

// What each key presses: the operators as pictures, the functions as labels; the sign changes on the press.
using K = CalculatorKey;
constexpr KeyLayout kKeys[] = {
    presses(Picjs, K::Add),          presses(Picjq, K::Subtract),  presses(Piccy, K::Multiply),
    presses(Picc, K::Divide),        presses(Picdy, K::Equals),
    presses(Labelkf, K::SquareRoot), presses(Labelpf, K::Square),  presses(Labelqc, K::Clear),
    presses(Labelzf, K::SignChange, PressedOn::MouseDown),
};
// clang-format on

}  // namespace

extern const std::span<const KeyLayout> jjjmKeys{kKeys};

extern const FormLayout jjjmLayout{
    "jjjm",    "精简界面", 1080,         60,        kSimpleFullWidth, kSimpleFullHeight,
    kDarkGrey, nullptr,    kProgramIcon, kControls, kAccessible,
};

}  // namespace zolt
