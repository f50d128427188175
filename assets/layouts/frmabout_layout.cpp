// The about window.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;
using namespace controls::frmabout;

// clang-format off
constexpr ControlLayout kControls[] = {
    //      name      Left Top  Width Height border    picture
    picture(Picture1, 240, 240, 2760, 1350, kNoBorder, ":/pictures/Frmabout/Picture1.jpg"),
    //      name       Left  Top   Width Height caption                      text colour
    label(  aboutrjm,  3600, 240,  1095, 255, "ZOLT计算器",                     kDarkGrey),
    label(  aboutbb,   3600, 600,  3255, 255, "版本：z-1.3 标准版",                kDarkGrey),
    label(  aboutpage, 3600, 2400, 3255, 255, "主页：http://www.zolt.example/", kBlue,     "点击打开我的个人主页"),
    label(  aboutgb,   6360, 120,  495,  255, "关闭",                           kDarkGrey, "关闭软件信息",
            &kSongTi10_5),
    timer(  Timer1, 6000),
};

// The credits picture is read by the words it shows; the close label works as a button.
constexpr AccessibleLayout kAccessible[] = {
    reads(Picture1, kGraphic, "Zolt 联系：hello@zolt.example"),
    reads(aboutpage, kLink),
    reads(aboutgb, kButton),
};
// clang-format on

}  // namespace

extern const FormLayout frmaboutLayout{
    "Frmabout", "关于", 4200, 4215, 6945, 2715, kAboutGrey, nullptr, kProgramIcon, kControls, kAccessible,
};

}  // namespace zolt
