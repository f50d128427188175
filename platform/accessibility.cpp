#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <string_view>

#include "platform/layout.h"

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
    if (made != nullptr && dynamic_cast<ControlInterface*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

const AccessibleLayout* rowFor(const FormLayout& form, std::string_view control) {
    for (const AccessibleLayout& row : form.accessible) {
        if (control == row.control) return &row;
    }
    return nullptr;
}

}  // namespace

void describeControl(QWidget& widget, const ControlLayout& control, const FormLayout& form) {
    const AccessibleLayout* row = rowFor(form, control.name);
    if (row == nullptr) {
        if (control.kind == ControlKind::PictureBox) setRole(widget, kHidden);
        return;
    }
    switch (row->role) {
        case AccessibleRole::Button:
        case AccessibleRole::Link:
        case AccessibleRole::Graphic: setRole(widget, int(row->role)); break;
        case AccessibleRole::Text:
        case AccessibleRole::Display: break;  // Qt's own interfaces of labels and line edits fit
    }
    widget.setAccessibleName(QString::fromUtf8(row->name != nullptr ? row->name : control.text));
}

void describeWindow(QWidget& window) {
    setRole(window, kWindow);  // its name is its caption
}

}  // namespace zolt
