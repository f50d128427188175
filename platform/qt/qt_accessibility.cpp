// What screen readers are told on Qt: the roles and names the core gives each control, through Qt's
// accessibility interfaces.

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <string_view>

#include "platform/accessibility.h"
#include "platform/qt/qt_backend.h"

namespace zolt {

namespace {

// The role a control's widget asks for, where Qt's own interface for its class would not fit.
constexpr char kRoleProperty[] = "zoltAccessibleRole";
constexpr int kHidden = -1;
constexpr int kWindow = -2;

// A press and release at the middle of the widget, as the mouse gives them: the control's MouseDown,
// MouseUp and Click run in that order. Queued, so that a screen reader's request returns at once even
// when the click opens a message box.
void pressLater(QWidget* widget) {
    QMetaObject::invokeMethod(
        widget,
        [target = QPointer<QWidget>(widget)] {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                if (target.isNull()) return;  // the press unloaded the window
                const QPointF local = QRectF(target->rect()).center();
                QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(target, &event);
            }
        },
        Qt::QueuedConnection);
}

class ControlInterface final : public QAccessibleWidget {
public:
    ControlInterface(QWidget* widget, QAccessible::Role role, bool hidden)
        : QAccessibleWidget(widget, role), hidden_(hidden) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (hidden_) state.invisible = true;
        return state;
    }

    QStringList actionNames() const override {
        if (pressable()) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (pressable() && action == pressAction())
            pressLater(widget());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const { return role() == QAccessible::Button || role() == QAccessible::Link; }
    bool hidden_;
};

// The display: its text is read like any field's, but it is read-only and not editable, and it takes no
// text from an assistive technology; only the calculator writes to it.
class DisplayInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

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
        if (type == QAccessible::Value) return edit()->text();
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
        return edit != nullptr ? new DisplayInterface(edit) : nullptr;
    }
    return new ControlInterface(static_cast<QWidget*>(object), qtRole(role.toInt()), role.toInt() == kHidden);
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

void describeControl(QWidget& widget, const Control& control) {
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
