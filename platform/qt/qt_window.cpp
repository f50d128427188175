// A window as a frameless Qt widget: placed on the screen's available geometry, painted with its picture;
// its moves, its closing, its activation and the screens' changes reported to the core; the program woken
// by one precise timer.

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

#include "platform/input_calls.h"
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

// Another window or program taking over ends a press under way: its release will not come here. The
// window active again has its focus back where the core says.
// Reported before Qt's own handling, which may delete the widget (a deferred delete is an event too).
bool FormWidget::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (form_ != nullptr && (type == QEvent::WindowDeactivate || type == QEvent::Hide)) inputPointerLost();
    if (form_ != nullptr && type == QEvent::WindowActivate) inputWindowActivated(*form_);
    return QWidget::event(event);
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
    if (form_ != nullptr) inputWindowMoved(*form_, event->pos().x(), event->pos().y());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Closed by the platform's own means (a system key): the window is unloaded like any other.
    event->ignore();
    if (form_ != nullptr) inputWindowClosed(*form_);
}

QtWindow::QtWindow(Form& form) : widget_(new FormWidget(form)) {
    QApplication::setQuitOnLastWindowClosed(false);  // the layer ends the program itself
    router_ = new MouseRouter(widget_, form, form, false);
    describeWindow(*widget_);
    watchScreens();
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

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<QtWindow>(form);
}

void watchScreens() {
    static bool watching = false;
    if (watching || qApp == nullptr) return;
    watching = true;
    const auto watch = [](QScreen* screen) {
        const auto changed = [] { inputScreenChanged(); };
        QObject::connect(screen, &QScreen::geometryChanged, qApp, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, changed);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, qApp, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [watch](QScreen* screen) {
        watch(screen);
        inputScreenChanged();
    });
    // Queued: the screen is still among the screens while it is being removed.
    QObject::connect(
        qApp, &QGuiApplication::screenRemoved, qApp, [] { inputScreenChanged(); }, Qt::QueuedConnection);
    // The program hidden or left: a press under way ends.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) inputPointerLost();
    });
}

// The program's clock and its one wake-up: a precise timer (Qt's default ones may fire 5 % late), made
// with the application; never early, so that a wake-up finds its timer due.
double nativeNow() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return double(clock.nsecsElapsed()) / 1e6;
}

namespace {

QTimer* wakeTimer() {
    static QPointer<QTimer> timer;
    if (timer.isNull() && qApp != nullptr) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [] { inputWake(); });
    }
    return timer;
}

}  // namespace

void nativeWakeAfter(double milliseconds) {
    QTimer* timer = wakeTimer();
    if (timer == nullptr) return;
    if (milliseconds < 0)
        timer->stop();
    else
        timer->start(int(std::ceil(milliseconds)));
}

void nativeWakeSoon() {
    if (qApp != nullptr)
        QMetaObject::invokeMethod(
            qApp, [] { inputWake(); }, Qt::QueuedConnection);
}

}  // namespace zolt
