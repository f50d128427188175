// Qt's mouse events on a widget, reported to the core for its window or control.

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "platform/input_calls.h"
#include "platform/qt/qt_backend.h"
#include "platform/twips.h"

namespace zolt {

MouseRouter::MouseRouter(QWidget* widget, MouseTarget& target, const Form& form, bool passOn)
    : QObject(widget), widget_(widget), target_(&target), form_(form), passOn_(passOn) {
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

// The event's own local position was taken where the window stood when the event was made; during a drag
// the window has moved since. Measured from where the window stands now.
QPointF MouseRouter::localOf(QPointF global) const {
    const QPoint origin = QPoint(pixelsFromTwips(form_.left()), pixelsFromTwips(form_.top())) +
                          widget_->mapTo(widget_->window(), QPoint(0, 0));
    return global - QPointF(origin);
}

void MouseRouter::endPressForMenu(const QContextMenuEvent& event) {
    if (target_ != nullptr && event.reason() == QContextMenuEvent::Mouse) inputPointerLost();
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
    const QPointF local = localOf(mouse.globalPosition());
    const int shift = shiftOf(mouse.modifiers());
    bool loaded = true;
    const int button = buttonsOf(mouse.button());
    switch (type) {
        case QEvent::MouseButtonDblClick:
            // Qt reports the second press of a double click twice, as a press and as a double click: one
            // press. Where only the double click comes, it is the press.
            if ((target_->buttonsHeld() & button) != 0) break;
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            loaded = inputPointerPressed(*target_, button, shift, local.x(), local.y());
            break;
        case QEvent::MouseMove:
            loaded = inputPointerMoved(*target_, buttonsOf(mouse.buttons()), shift, local.x(), local.y());
            break;
        default: loaded = inputPointerReleased(*target_, button, shift, local.x(), local.y());
    }
    return !(passOn_ && loaded);
}

}  // namespace zolt
