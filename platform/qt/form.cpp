#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "platform/native.h"
#include "platform/ports.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widgets.h"
#include "platform/twips.h"

namespace zolt {

NativeTimer::NativeTimer(Timer& timer, QWidget* window) : QTimer(window) {
    // Qt's default timers may fire up to 5 % late; a window's timer keeps its interval.
    setTimerType(Qt::PreciseTimer);
    setObjectName(QString::fromUtf8(timer.layout().name));
    connect(this, &QTimer::timeout, this, [&timer] { timer.fire(); });
}

void startNativeTimer(NativeTimer& timer, int milliseconds) {
    timer.start(milliseconds);
}
void stopNativeTimer(NativeTimer& timer) {
    timer.stop();
}
bool nativeTimerRunning(const NativeTimer& timer) {
    return timer.isActive();
}

namespace {

int loadedForms = 0;

// Runs once the handler that unloaded the last window has returned; a handler that unloads one window
// and shows another in its place never ends the program.
void checkLastWindowLater() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (loadedForms == 0 && systemPorts().lastWindowUnloaded) systemPorts().lastWindowUnloaded();
        },
        Qt::QueuedConnection);
}

}  // namespace

FormWidget::FormWidget(Form& form) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(&form) {
    const FormLayout& layout = form.layout();
    setObjectName(QString::fromUtf8(layout.name));
    setFocusPolicy(Qt::NoFocus);
    if (const auto color = layout.backColor) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(color->red, color->green, color->blue));
        setPalette(palette);
    }
}

void FormWidget::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void FormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a sharp picture scaled to 150 %
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (form_ != nullptr) form_->platformMoved(event->pos().x(), event->pos().y());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Closed by the platform's own means (a system key): the window is unloaded like any other.
    event->ignore();
    if (form_ != nullptr) form_->unload();
}

Form::~Form() {
    if (widget_ == nullptr) return;
    for (auto& control : controls_) control->native_->detach();
    --loadedForms;
    delete widget_;
}

int Form::loadedCount() {
    return loadedForms;
}

QWidget* NativeAccess::widget(const Form& form) {
    return form.widget_;
}

void Form::load() {
    if (widget_ != nullptr) return;
    QApplication::setQuitOnLastWindowClosed(false);  // the layer ends the program itself

    left_ = static_cast<float>(layout_.left);
    top_ = static_cast<float>(layout_.top);
    width_ = static_cast<float>(layout_.width);
    height_ = static_cast<float>(layout_.height);
    currentX_ = currentY_ = 0;

    auto* widget = new FormWidget(*this);
    widget->setWindowTitle(QString::fromUtf8(layout_.caption));
    widget->setWindowIcon(resourceIcon(layout_.icon));
    widget->setPicture(PictureData::pixmapOf(Picture::fromResource(layout_.picture)));
    new MouseRouter(widget, this, *this, false);
    describeWindow(*widget);
    widget_ = widget;
    place();
    for (auto& control : controls_) {
        control->reset();
        control->native_ = std::make_unique<NativeControl>(*control, widget);
    }
    for (auto& timer : timers_) {
        timer->interval_ = timer->layout_.interval;
        // Owned by the window's widget: it goes when the window is unloaded.
        timer->timer_ = new NativeTimer(*timer, widget);
        timer->restart();
    }
    ++loadedForms;
    onLoad();
}

void Form::show() {
    load();
    if (widget_ == nullptr) return;  // the load step unloaded it again
    const bool wasShown = widget_->isVisible();
    widget_->show();
    if (wasShown) widget_->raise();  // a window shown anew comes up on top by itself
    widget_->activateWindow();
    if (TextBox* first = firstTabStop()) first->setFocus();
}

void Form::unload() {
    if (widget_ == nullptr) return;
    FormWidget* widget = widget_;
    // From here on the window counts as unloaded, and late events of its widgets reach no handler.
    widget_ = nullptr;
    requested_.clear();
    systemMoving_ = false;
    widget->detach();
    for (auto& control : controls_) {
        control->native_->detach();
        control->native_.reset();
    }
    for (auto& timer : timers_) {
        timer->timer_->stop();
        timer->timer_ = nullptr;
    }
    if (auto* router = widget->findChild<MouseRouter*>(QString(), Qt::FindDirectChildrenOnly))
        router->detach();
    widget->hide();
    // The unload may run inside an event handler of this very widget: delete it once that has returned.
    widget->deleteLater();
    --loadedForms;
    if (loadedForms == 0) checkLastWindowLater();
}

namespace {

// The place nearest to the wanted one where the window is wholly on the screen's available area (its
// top left corner when it is larger); the wanted place itself when it fits.
QPoint onScreen(const QRect& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return wanted.topLeft();
    const QRect area = screen->availableGeometry();
    const int x = std::max(area.left(), std::min(wanted.left(), area.right() + 1 - wanted.width()));
    const int y = std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - wanted.height()));
    return {x, y};
}

bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

}  // namespace

void Form::place() {
    if (widget_ == nullptr) return;
    const QRect wanted(pixelsFromTwips(left_), pixelsFromTwips(top_), pixelsFromTwips(width_),
                       pixelsFromTwips(height_));
    const QPoint place = onScreen(wanted);
    if (place.x() != wanted.left()) left_ = twipsFromPixels(place.x());
    if (place.y() != wanted.top()) top_ = twipsFromPixels(place.y());
    widget_->setGeometry(QRect(place, wanted.size()));
}

bool Form::moveBySystem() {
    if (!compositorPlacesWindows()) return false;
    // No program places its own window on Wayland, nor learns where it stands: a move while a button is
    // held (a drag) becomes the compositor's own move, once for the press; Left and Top stay as they were.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        systemMoving_ = false;
    } else if (!systemMoving_ && widget_ != nullptr && widget_->windowHandle() != nullptr) {
        systemMoving_ = widget_->windowHandle()->startSystemMove();
    }
    return true;
}

void Form::moveWindow() {
    if (widget_ == nullptr) return;
    const std::pair<int, int> place{pixelsFromTwips(left_), pixelsFromTwips(top_)};
    if (QPoint(place.first, place.second) == widget_->pos()) return;
    constexpr std::size_t kRemembered = 32;
    if (requested_.size() == kRemembered) requested_.erase(requested_.begin());
    requested_.push_back(place);
    moving_ = true;
    widget_->move(place.first, place.second);
    moving_ = false;
}

void Form::platformMoved(int x, int y) {
    if (moving_) return;  // Qt's own note of the request just made
    const auto report = std::find(requested_.begin(), requested_.end(), std::pair{x, y});
    if (report != requested_.end()) {
        // The window system has carried out our requests up to this one.
        requested_.erase(requested_.begin(), report + 1);
        return;
    }
    if (x != pixelsFromTwips(left_)) left_ = twipsFromPixels(x);
    if (y != pixelsFromTwips(top_)) top_ = twipsFromPixels(y);
}

void Form::setLeft(float twips) {
    if (widget_ != nullptr && moveBySystem()) return;
    left_ = twips;
    moveWindow();
}

void Form::setTop(float twips) {
    if (widget_ != nullptr && moveBySystem()) return;
    top_ = twips;
    moveWindow();
}

void Form::setWidth(float twips) {
    width_ = twips;
    if (widget_ != nullptr) widget_->resize(pixelsFromTwips(width_), pixelsFromTwips(height_));
}

void Form::setHeight(float twips) {
    height_ = twips;
    if (widget_ != nullptr) widget_->resize(pixelsFromTwips(width_), pixelsFromTwips(height_));
}

}  // namespace zolt
