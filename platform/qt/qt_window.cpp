// A window as a frameless Qt widget: placed on the screen's available geometry, painted with its picture,
// its moves reported to the core, its timers precise.

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_backend.h"
#include "platform/twips.h"

namespace zolt {

FormWidget::FormWidget(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      form_(&form),
      picture_(Picture::fromResource(form.layout().picture)) {
    const FormLayout& layout = form.layout();
    setObjectName(QString::fromUtf8(layout.name));
    setFocusPolicy(Qt::NoFocus);
    if (const auto color = layout.backColor) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(color->red, color->green, color->blue));
        setPalette(palette);
    }
    setWindowTitle(QString::fromUtf8(layout.caption));
    setWindowIcon(resourceIcon(layout.icon));
}

void FormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a sharp picture scaled to 150 %
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QPixmap& picture = pixmapFor(picture_, devicePixelRatioF());
    if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (form_ != nullptr) form_->systemMoved(event->pos().x(), event->pos().y());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Closed by the platform's own means (a system key): the window is unloaded like any other.
    event->ignore();
    if (form_ != nullptr) form_->closeRequested();
}

QtWindow::QtWindow(Form& form) : form_(form), widget_(new FormWidget(form)) {
    QApplication::setQuitOnLastWindowClosed(false);  // the layer ends the program itself
    router_ = new MouseRouter(widget_, form, form, false);
    describeWindow(*widget_);
}

// The unload may run inside an event handler of this very widget: it is deleted once that has returned.
QtWindow::~QtWindow() {
    widget_->detach();
    router_->detach();
    widget_->hide();
    widget_->deleteLater();
}

PixelRect QtWindow::availableArea(const PixelRect& wanted) const {
    const QRect rect(wanted.x, wanted.y, wanted.width, wanted.height);
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return wanted;
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void QtWindow::setGeometry(const PixelRect& place) {
    widget_->setGeometry(place.x, place.y, place.width, place.height);
}

// The window system carries the move out later and reports it; a window already there asks nothing.
bool QtWindow::move(int x, int y) {
    if (widget_->pos() == QPoint(x, y)) return true;
    widget_->move(x, y);
    return false;
}

void QtWindow::resize(int width, int height) {
    widget_->resize(width, height);
}

void QtWindow::show() {
    const bool wasShown = widget_->isVisible();
    widget_->show();
    if (wasShown) widget_->raise();  // a window shown anew comes up on top by itself
    widget_->activateWindow();
}

bool QtWindow::compositorMoves() const {
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

void QtWindow::moveWithPointer() {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        systemMoving_ = false;
    } else if (!systemMoving_ && widget_->windowHandle() != nullptr) {
        systemMoving_ = widget_->windowHandle()->startSystemMove();
    }
}

std::unique_ptr<NativeControl> QtWindow::createControl(Control& control) {
    return std::make_unique<QtControl>(control, widget_);
}

std::unique_ptr<NativeTimer> QtWindow::createTimer(std::size_t index) {
    return std::make_unique<QtTimer>(form_, index, widget_);
}

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<QtWindow>(form);
}

QtTimer::QtTimer(Form& form, std::size_t index, QWidget* window) : timer_(new QTimer(window)) {
    // Qt's default timers may fire up to 5 % late; a window's timer keeps its interval.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setObjectName(QString::fromUtf8(form.timers()[index]->layout().name));
    QObject::connect(timer_, &QTimer::timeout, timer_, [&form, index] { form.timerElapsed(index); });
}

// The timer may be the one whose tick unloads its window: it goes once the tick has been handled.
QtTimer::~QtTimer() {
    if (timer_ == nullptr) return;
    timer_->stop();
    timer_->deleteLater();
}

void wakeSoon() {
    QMetaObject::invokeMethod(
        qApp, [] { runWaiting(); }, Qt::QueuedConnection);
}

}  // namespace zolt
