// The splash window.

#include "assets/layouts.h"
#include "assets/layouts/rows.h"

namespace zolt {

namespace {

using namespace rows;
using namespace controls::frmhead;

// clang-format off
constexpr ControlLayout kControls[] = {
    //      name    Left Top   Width Height caption    text colour
    label(  Label1, 120, 3240, 1335, 255, "z-1.3 标准版", kLightGrey),
    timer(  Timer1, 1500),
};
// clang-format on

}  // namespace

extern const FormLayout frmheadLayout{
    "Frmhead",    "欢迎界面", 3315, 3885, 8685, 3570, std::nullopt, ":/pictures/Frmhead/Form.jpg",
    kProgramIcon, kControls,
};

}  // namespace zolt
