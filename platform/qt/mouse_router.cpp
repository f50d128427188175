#include <QContextMenuEvent>
#include <QMouseEvent>

#include "platform/form.h"
#include "platform/twips.h"
#include "platform/qt/widgets.h"

namespace zolt {

MouseRouter::MouseRouter(QWidget* widget, MouseTarget* target, const Form& form, bool passOn)
    : QObject(widget), widget_(widget), target_(target), form_(form), passOn_(passOn) {
    widget->setMouseTracking(true);  // moves are reported without a button held too
    widget->installEventFilter(this);
}

namespace {

int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? kLeftButton : 0) | (buttons & Qt::RightButton ? kRightButton : 0) |
           (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? kCtrlMask : 0) | (modifiers & Qt::AltModifier ? kAltMask : 0);
}

}  // namespace

MouseArgs MouseRouter::argsFor(const QMouseEvent& event, bool held) const {
    // The event's own local position was taken where the window stood when the event was made; during a
    // drag the window has moved since. Measure from where the window stands now.
    const QPoint origin = QPoint(pixelsFromTwips(form_.left()), pixelsFromTwips(form_.top())) +
                          widget_->mapTo(widget_->window(), QPoint(0, 0));
    const QPointF local = event.globalPosition() - QPointF(origin);
    return MouseArgs{buttonsOf(held ? event.buttons() : Qt::MouseButtons(event.button())),
                     shiftOf(event.modifiers()), twipsFromPixels(local.x()), twipsFromPixels(local.y())};
}

void MouseRouter::endPressForMenu(const QContextMenuEvent& event) {
    if (target_ == nullptr || down_ == 0 || event.reason() != QContextMenuEvent::Mouse) return;
    const QPoint origin = QPoint(pixelsFromTwips(form_.left()), pixelsFromTwips(form_.top())) +
                          widget_->mapTo(widget_->window(), QPoint(0, 0));
    const QPoint local = event.globalPos() - origin;
    const MouseArgs args{down_, shiftOf(event.modifiers()), twipsFromPixels(local.x()),
                         twipsFromPixels(local.y())};
    down_ = 0;
    target_->onMouseUp(args);
}

bool MouseRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    if (target_ == nullptr) return true;  // the window was unloaded: its late events go nowhere
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    MouseTarget* const target = target_;

    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The second press of a double click is a press like any other; it is reported once, whether
            // it arrives as a press, as a double click, or as both.
            const int button = buttonsOf(mouse.button());
            if (type == QEvent::MouseButtonDblClick && (down_ & button) != 0) break;
            down_ |= button;
            target->onMouseDown(argsFor(mouse, false));
            break;
        }
        case QEvent::MouseMove:
            target->onMouseMove(argsFor(mouse, true));
            break;
        default: {
            const MouseArgs args = argsFor(mouse, false);
            const bool over = QRectF(widget_->rect()).contains(QPointF(args.x, args.y) / kTwipsPerPixel);
            const bool click = (down_ & kLeftButton) != 0 && over && mouse.button() == Qt::LeftButton;
            down_ &= ~buttonsOf(mouse.button());
            target->onMouseUp(args);
            if (click && target_ != nullptr) target->onClick();
            break;
        }
    }
    return !(passOn_ && target_ != nullptr);
}

}  // namespace zolt
