#include "platform/accessibility.h"

#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

namespace zolt {

AccessibleControl accessibleOf(const Control& control) {
    const ControlLayout& layout = control.layout();
    const char* caption = layout.text != nullptr ? layout.text : "";
    for (const AccessibleLayout& row : control.form().layout().accessible) {
        if (std::string_view(row.control) == layout.name)
            return {row.role, row.name != nullptr ? row.name : caption};
    }
    if (layout.kind == ControlKind::PictureBox) return {AccessibleRole::Graphic, "", true};
    return {AccessibleRole::Text, caption};
}

}  // namespace zolt
