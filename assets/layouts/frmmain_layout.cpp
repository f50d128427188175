// The standard calculator window: links and display at the top, the key grid below, and the pressed
// faces parked in holders to the right of the window's width of 2730.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;

// clang-format off
constexpr ControlLayout kControls[] = {
    //       name          Left  Top   Width Height border     picture                                 tooltip
    picture("Picend",      1928, 0,    682,  255,   kNoBorder, ":/pictures/Frmmain/Picend.jpg",      "退出程序"),
    picture("Picjj",       2080, 440,  382,  352,   kNoBorder, ":/pictures/Frmmain/Picjj.jpg",       "精简界面模式"),
    //     name          Left  Top   Width Height caption  text colour  tooltip
    label("Labelpage",   300,  520,  375,  255,   "首页",  "#C0C0C0",   "链接到软件首页"),
    label("Labelabout",  875,  520,  375,  255,   "关于",  "#C0C0C0",   "软件信息"),
    label("Labelhelp",   1440, 520,  375,  255,   "帮助",  "#C0C0C0",   "打开帮助文件"),
    //       name  Left Top   Width Height background text       font             settings
    textBox("sr",  173, 1000, 2350, 405,   "#000000", "#FFFFFF", &kBodoniBlack12, &kStandardDisplay,
            "此处用于输入数据或输出结果"),

    // The key grid: columns at 173, 787, 1388, 2000; rows at 1580, 2060, 2540, 3020, 3500.
    picture("Picpf",       173,  1580, 562,  412,   kBorder,   ":/pictures/Frmmain/Picpf.jpg"),
    picture("Pickf",       787,  1580, 562,  412,   kBorder,   ":/pictures/Frmmain/Pickf.jpg"),
    picture("Picql",       1388, 1580, 562,  412,   kBorder,   ":/pictures/Frmmain/Picql.jpg"),
    picture("Picjs",       2000, 1580, 562,  412,   kBorder,   ":/pictures/Frmmain/Picjs.jpg"),
    picture("Pic7",        173,  2060, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic7.jpg"),
    picture("Pic8",        787,  2060, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic8.jpg"),
    picture("Pic9",        1388, 2060, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic9.jpg"),
    picture("Picjq",       2000, 2060, 562,  412,   kBorder,   ":/pictures/Frmmain/Picjq.jpg"),
    picture("Pic4",        173,  2540, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic4.jpg"),
    picture("Pic5",        787,  2540, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic5.jpg"),
    picture("Pic6",        1388, 2540, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic6.jpg"),
    picture("Piccy",       2000, 2540, 562,  412,   kBorder,   ":/pictures/Frmmain/Piccy.jpg"),
    picture("Pic1",        173,  3020, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic1.jpg"),
    picture("Pic2",        787,  3020, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic2.jpg"),
    picture("Pic3",        1388, 3020, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic3.jpg"),
    picture("Picc",        2000, 3020, 562,  412,   kBorder,   ":/pictures/Frmmain/Picc.jpg"),
    picture("Piczf",       173,  3500, 562,  412,   kBorder,   ":/pictures/Frmmain/Piczf.jpg"),
    picture("Pic0",        787,  3500, 562,  412,   kBorder,   ":/pictures/Frmmain/Pic0.jpg"),
    picture("Picxsd",      1388, 3500, 562,  412,   kBorder,   ":/pictures/Frmmain/Picxsd.jpg"),
    picture("Picdy",       2000, 3500, 562,  412,   kBorder,   ":/pictures/Frmmain/Picdy.jpg"),

    // Hidden holders, right of the window.
    picture("Pic",         3000, 0,    375,  255,   kBorder,   nullptr),
    picture("fsPic0",      3360, 0,    495,  375,   kBorder,   ":/pictures/Frmmain/fsPic0.jpg"),
    picture("fsPic1",      3360, 360,  495,  375,   kBorder,   ":/pictures/Frmmain/fsPic1.jpg"),
    picture("fsPic2",      3360, 720,  495,  375,   kBorder,   ":/pictures/Frmmain/fsPic2.jpg"),
    picture("fsPic3",      3360, 1080, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic3.jpg"),
    picture("fsPic4",      3360, 1440, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic4.jpg"),
    picture("fsPic5",      3360, 1800, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic5.jpg"),
    picture("fsPic6",      3360, 2160, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic6.jpg"),
    picture("fsPic7",      3360, 2520, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic7.jpg"),
    picture("fsPic8",      3360, 2880, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic8.jpg"),
    picture("fsPic9",      3360, 3240, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPic9.jpg"),
    picture("fsPiczf",     3360, 3600, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPiczf.jpg"),
    picture("fsPicxsd",    3360, 3960, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPicxsd.jpg"),
    picture("fsPicjj",     3360, 4320, 495,  375,   kBorder,   ":/pictures/Frmmain/fsPicjj.jpg"),
};

// What a screen reader says: each key by its face or tooltip; the holders right of the window go unnamed.
constexpr AccessibleLayout kAccessible[] = {
    {"Picend", kButton, "退出程序"},   {"Picjj", kButton, "精简界面模式"},
    {"Labelpage", kLink},              {"Labelabout", kLink},
    {"Labelhelp", kLink},              {"sr", kDisplay, "计算结果"},
    {"Picpf", kButton, "平方"},        {"Pickf", kButton, "开方"},
    {"Picql", kButton, "清零"},        {"Picjs", kButton, "加"},
    {"Pic7", kButton, "7"},            {"Pic8", kButton, "8"},
    {"Pic9", kButton, "9"},            {"Picjq", kButton, "减"},
    {"Pic4", kButton, "4"},            {"Pic5", kButton, "5"},
    {"Pic6", kButton, "6"},            {"Piccy", kButton, "乘"},
    {"Pic1", kButton, "1"},            {"Pic2", kButton, "2"},
    {"Pic3", kButton, "3"},            {"Picc", kButton, "除"},
    {"Piczf", kButton, "正负"},        {"Pic0", kButton, "0"},
    {"Picxsd", kButton, "小数点"},     {"Picdy", kButton, "等于"},
};
// clang-format on

}  // namespace

extern const FormLayout frmmainLayout{
    "Frmmain",         "竞赛版",  11250,       3435, 2730, 5025, nullptr, ":/pictures/Frmmain/Form.jpg",
    ":/icon/zolt.ico", kControls, kAccessible,
};

}  // namespace zolt
