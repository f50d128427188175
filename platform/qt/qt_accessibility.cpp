// What screen readers are told on Qt: the roles, names, states and values the core gives each control,
// and its default action, through Qt's accessibility interfaces.

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include <string_view>

#include "platform/accessibility.h"
#include "platform/qt/qt_backend.h"

namespace zolt {

namespace {

// The role a control's widget asks for, where Qt's own interface for its class would not fit, and the
// control it stands for.
constexpr char kRoleProperty[] = "zoltAccessibleRole";
constexpr char kControlProperty[] = "zoltControl";
constexpr int kHidden = -1;
constexpr int kWindow = -2;

Control* controlOf(const QObject* object) {
    return reinterpret_cast<Control*>(object->property(kControlProperty).value<quintptr>());
}

class ControlInterface final : public QAccessibleWidget {
public:
    ControlInterface(QWidget* widget, QAccessible::Role role, bool hidden, Control* control)
        : QAccessibleWidget(widget, role), hidden_(hidden), control_(control) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (hidden_) state.invisible = true;
        if (control_ != nullptr) state.pressed = accessibleState(*control_).pressed;
        return state;
    }

    QStringList actionNames() const override {
        if (pressable()) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    // The core's default action, which runs once the reader's request has returned.
    void doAction(const QString& action) override {
        if (pressable() && action == pressAction())
            doDefaultAction(*control_);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const {
        return control_ != nullptr && (role() == QAccessible::Button || role() == QAccessible::Link);
    }
    bool hidden_;
    Control* control_;
};

// The display: its text is read like any field's, but it is read-only and not editable, and it takes no
// text from an assistive technology; only the calculator writes to it.
class DisplayInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    DisplayInterface(QLineEdit* edit, Control* control)
        : QAccessibleWidget(edit, QAccessible::EditableText), control_(control) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return control_ != nullptr ? QString::fromStdString(accessibleState(*control_).value) : QString();
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) QAccessibleWidget::setText(type, text);
    }

    // Reading, selecting and moving the cursor; nothing that changes the text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    Control* control_;
};

QAccessible::Role qtRole(int role) {
    switch (role) {
        case int(AccessibleRole::Button): return QAccessible::Button;
        case int(AccessibleRole::Link): return QAccessible::Link;
        case int(AccessibleRole::Graphic): return QAccessible::Graphic;
        case kWindow: return QAccessible::Window;
        default: return QAccessible::NoRole;
    }
}

QAccessibleInterface* controlInterface(const QString&, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    if (role.toInt() == int(AccessibleRole::Display)) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        return edit != nullptr ? new DisplayInterface(edit, controlOf(object)) : nullptr;
    }
    return new ControlInterface(static_cast<QWidget*>(object), qtRole(role.toInt()), role.toInt() == kHidden,
                                controlOf(object));
}

// Gives the widget the role; Qt may have made its interface already (a label's, when its text was set),
// and it is then made anew.
void setRole(QWidget& widget, int role) {
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, role);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<ControlInterface*>(made) == nullptr &&
        dynamic_cast<DisplayInterface*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void describeControl(QWidget& widget, Control& control) {
    widget.setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&control)));
    const AccessibleControl description = accessibleOf(control);
    if (description.hidden) return setRole(widget, kHidden);
    // A label read as text keeps Qt's own interface of labels, which fits.
    if (description.role != AccessibleRole::Text) setRole(widget, int(description.role));
    widget.setAccessibleName(QString::fromStdString(description.name));
}

void describeWindow(QWidget& window) {
    setRole(window, kWindow);  // its name is its caption
}

}  // namespace zolt
