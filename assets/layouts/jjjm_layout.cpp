// The simple calculator window: a strip of two rows at its full size, the first row alone at its hidden
// size. The pressed faces are parked in holders below its tallest size of 555.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;

// clang-format off
constexpr ControlLayout kControls[] = {
    // First row.
    //       name          Left  Top   Width Height border     picture                               tooltip
    picture("biaozhun",    10,   25,   382,  276,   kNoBorder, ":/pictures/jjjm/biaozhun.jpg",     "标准界面模式"),
    //       name  Left Top  Width Height background text       font            settings
    textBox("sr",  400, 10,  1995, 300,   "#E0E0E0", "#000000", &kBodoniBlack9, &kSimpleDisplay,
            "移动窗体请在此处拖动"),
    picture("Picjs",       2420, 10,   412,  300,   kBorder,   ":/pictures/jjjm/Picjs.jpg"),
    picture("Picjq",       2840, 10,   412,  300,   kBorder,   ":/pictures/jjjm/Picjq.jpg"),
    picture("Piccy",       3260, 10,   412,  300,   kBorder,   ":/pictures/jjjm/Piccy.jpg"),
    picture("Picc",        3680, 10,   412,  300,   kBorder,   ":/pictures/jjjm/Picc.jpg"),
    picture("Picdy",       4100, 10,   412,  300,   kBorder,   ":/pictures/jjjm/Picdy.jpg"),
    //     name          Left  Top   Width Height caption  text colour  tooltip
    label("labelmore",   4560, 80,   375,  255,   "更多",  "#FF8000"),

    // Second row.
    label("Labelpf",     260,  360,  375,  255,   "平方",  "#FFFFFF"),
    label("Labelkf",     710,  360,  375,  255,   "开方",  "#FFFFFF"),
    label("Labelzf",     1150, 360,  375,  255,   "正负",  "#FFFFFF"),
    label("Labelqc",     1600, 360,  375,  255,   "清除",  "#FFFFFF"),
    label("labelyc",     2090, 360,  375,  255,   "隐藏",  "#FFFFFF"),
    label("Labelend",    2560, 360,  375,  255,   "退出",  "#FFFFFF"),
    label("Labelpage",   3170, 360,  375,  255,   "首页",  "#FF8000",   "链接到软件首页"),
    label("Labelabout",  3650, 360,  375,  255,   "关于",  "#FF8000",   "软件信息"),
    label("Labelhelp",   4100, 360,  375,  255,   "帮助",  "#FF8000",   "打开帮助文件"),

    // Hidden holders, below the window.
    picture("fsPicjs",     0,    2040, 375,  255,   kBorder,   ":/pictures/jjjm/fsPicjs.jpg"),
    picture("fsPicjq",     360,  2040, 375,  255,   kBorder,   ":/pictures/jjjm/fsPicjq.jpg"),
    picture("fsPiccy",     720,  2040, 375,  255,   kBorder,   ":/pictures/jjjm/fsPiccy.jpg"),
    picture("fsPicc",      1080, 2040, 375,  255,   kBorder,   ":/pictures/jjjm/fsPicc.jpg"),
    picture("fsPicdy",     1440, 2040, 375,  255,   kBorder,   ":/pictures/jjjm/fsPicdy.jpg"),
    picture("biaozhunfs",  1800, 2040, 375,  255,   kBorder,   ":/pictures/jjjm/biaozhunfs.jpg"),
    picture("Pic",         2160, 2040, 495,  255,   kBorder,   nullptr),
};

// What a screen reader says: the keys by their faces or tooltip, the second row's functions as buttons and
// its links as links; the holders below the window go unnamed.
constexpr AccessibleLayout kAccessible[] = {
    {"biaozhun", kButton, "标准界面模式"}, {"sr", kDisplay, "计算结果"},
    {"Picjs", kButton, "加"},              {"Picjq", kButton, "减"},
    {"Piccy", kButton, "乘"},              {"Picc", kButton, "除"},
    {"Picdy", kButton, "等于"},            {"labelmore", kButton},
    {"Labelpf", kButton},                  {"Labelkf", kButton},
    {"Labelzf", kButton},                  {"Labelqc", kButton},
    {"labelyc", kButton},                  {"Labelend", kButton},
    {"Labelpage", kLink},                  {"Labelabout", kLink},
    {"Labelhelp", kLink},
};
// clang-format on

}  // namespace

extern const FormLayout jjjmLayout{
    "jjjm",  "精简界面",        1080,      60,          kSimpleFullWidth, kSimpleFullHeight, "#404040",
    nullptr, ":/icon/zolt.ico", kControls, kAccessible,
};

}  // namespace zolt
