#pragma once
// What screen readers are told about the controls: the role and name from the window's layout table, and
// a press action on keys and links that works them as a click does.

class QWidget;

namespace zolt {

struct ControlLayout;
struct FormLayout;

// Names a freshly built control's widget and gives it its role, from the window's table.
void describeControl(QWidget& widget, const ControlLayout& control, const FormLayout& form);
// A window reads as a window, by its caption.
void describeWindow(QWidget& window);

}  // namespace zolt
