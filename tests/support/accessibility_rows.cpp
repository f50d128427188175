/*
 * Holds the two accessibility tables as function-local statics, each built on its first call and
 * then returned by reference. accessibleWindows gives each window its caption and its elements as
 * "role name" strings in layout order. accessibilityRows gives named sessions, each with a
 * starting window and steps written as "verb arguments". The entries are only stored here; the
 * runner that reads them decides what each verb does.
 */
#include "tests/support/accessibility_rows.h"

namespace zolt::testing {

// The element lists follow the layout's order, so a control that is added, removed or moved in a
// window's layout needs the same change in its list here.
const std::vector<AccessibleWindowRow>& accessibleWindows() {
    // clang-format off
    static const std::vector<AccessibleWindowRow> windows = {
    {"Frmhead", "欢迎界面", {"text z-1.3 标准版"}},
    {"Frmmain", "竞赛版",
     {"button 退出程序", "button 精简界面模式", "link 首页", "link 关于", "link 帮助", "field 计算结果",
      "button 平方", "button 开方", "button 清零", "button 加", "button 7", "button 8", "button 9",
      "button 减", "button 4", "button 5", "button 6", "button 乘", "button 1", "button 2", "button 3",
      "button 除", "button 正负", "button 0", "button 小数点", "button 等于"}},
    {"jjjm", "精简界面",
     {"button 标准界面模式", "field 计算结果", "button 加", "button 减", "button 乘", "button 除",
      "button 等于", "button 更多", "button 平方", "button 开方", "button 正负", "button 清除", "button 隐藏",
      "button 退出", "link 首页", "link 关于", "link 帮助"}},
    {"Frmabout", "关于",
     {"graphic Zolt 联系：hello@zolt.example", "text ZOLT计算器", "text 版本：z-1.3 标准版",
      "link 主页：http://www.zolt.example/", "button 关闭"}},
    };
    // clang-format on
    return windows;
}

// Step texts are kept exactly as written, spaces included. "value " expects an empty display, and
// "value  15" expects one reading " 15", with a space before the digits.
const std::vector<AccessibilityRow>& accessibilityRows() {
    // clang-format off
    static const std::vector<AccessibilityRow> rows = {
    {"the display is read-only text that has the focus, its value each new result", "Frmmain",
     {"states 计算结果 focusable focused readonly", "value ", "type 12+3\r", "value  15"}},
    {"keys and links have a default action, the display none", "Frmmain",
     {"action 7 yes", "action 等于 yes", "action 首页 yes", "action 计算结果 no"}},
    {"a calculation worked by a reader's default actions", "Frmmain",
     {"act 7", "act 加", "act 5", "act 等于", "value  12", "act 平方", "value 144",
      "states 计算结果 focusable focused readonly"}},
    {"a key with a pressed face reads as pressed while held", "Frmmain",
     {"press Pic7", "states 7 pressed", "release Pic7", "states 7", "press Picjs", "states 加", "release Picjs"}},
    {"a reader opens the strip window and the about window and works them", "Frmmain",
     {"act 精简界面模式", "on jjjm", "type 9", "act 开方", "value  3", "act 关于", "on Frmabout",
      "action 关闭 yes"}},
    };
    // clang-format on
    return rows;
}

}  // namespace zolt::testing
