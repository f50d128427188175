#include "platform/form.h"

#include <algorithm>

#include "platform/native.h"
#include "platform/ports.h"
#include "platform/twips.h"
#include "platform/win32/native.h"

namespace zolt {

namespace {

constexpr wchar_t kFormClass[] = L"ZoltForm";
int loadedForms = 0;
UINT_PTR nextTimerId = 1;

// The system's scale: 96 dots per inch are one logical pixel to the device pixel.
}  // namespace

int scaled(int logical) {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return value;
    }();
    return MulDiv(logical, dpi, 96);
}

namespace {

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* widget = reinterpret_cast<FormWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (widget == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillRect(dc, &paint.rcPaint, widget->background());
            drawPicture(dc, widget->picture(), 0, 0);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            // The display field's colours, from its layout.
            auto* native = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(HWND(lParam), GWLP_USERDATA));
            if (native == nullptr) break;
            const ControlLayout& layout = native->control().layout();
            HDC dc = HDC(wParam);
            static HBRUSH brush = nullptr;
            if (brush != nullptr) DeleteObject(brush);
            const COLORREF back = layout.backColor ? colorRef(*layout.backColor) : GetSysColor(COLOR_WINDOW);
            SetBkColor(dc, back);
            SetTextColor(dc, layout.foreColor ? colorRef(*layout.foreColor) : GetSysColor(COLOR_WINDOWTEXT));
            brush = CreateSolidBrush(back);
            return LRESULT(brush);
        }
        case WM_TIMER:
            for (NativeTimer* timer : widget->timers) {
                if (timer->id() == wParam) timer->timer().fire();
            }
            return 0;
        case WM_MOVE:
            // Moved by someone else than the program: Left and Top follow where the window stands.
            if (Form* form = widget->form()) {
                RECT place;
                GetWindowRect(window, &place);
                if (place.left != scaled(pixelsFromTwips(form->left())))
                    NativeAccess::leftOf(*form) = twipsFromPixels(place.left * 96.0 / scaled(96));
                if (place.top != scaled(pixelsFromTwips(form->top())))
                    NativeAccess::topOf(*form) = twipsFromPixels(place.top * 96.0 / scaled(96));
            }
            return 0;
        case WM_CLOSE:
            if (Form* form = widget->form()) form->unload();
            return 0;
        default:
            if (widget->mouse().handle(message, wParam)) return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass() {
    static const bool registered = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof kind;
        kind.lpfnWndProc = formProc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        kind.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"IDI_ICON1");
        kind.lpszClassName = kFormClass;
        return RegisterClassExW(&kind) != 0;
    }();
    (void)registered;
}

// Runs once the handler that unloaded the last window has returned.
void checkLastWindowLater() {
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
}

}  // namespace

bool lastWindowCheckMessage(const MSG& message) {
    if (message.hwnd != nullptr || message.message != WM_APP) return false;
    if (loadedForms == 0 && systemPorts().lastWindowUnloaded) systemPorts().lastWindowUnloaded();
    return true;
}

namespace {

HWND createFormWindow(const FormLayout& layout) {
    registerClass();
    return CreateWindowExW(0, kFormClass, wide(layout.caption).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

FormWidget::FormWidget(Form& form)
    : form_(&form), window_(createFormWindow(form.layout())), mouse_(window_, form),
      picture_(Picture::fromResource(form.layout().picture)),
      background_(CreateSolidBrush(form.layout().backColor ? colorRef(*form.layout().backColor)
                                                           : GetSysColor(COLOR_BTNFACE))) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
}

FormWidget::~FormWidget() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    DeleteObject(background_);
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

HWND NativeAccess::window(const Form& form) {
    return form.widget_ != nullptr ? form.widget_->window() : nullptr;
}

Form::~Form() {
    if (widget_ == nullptr) return;
    for (auto& control : controls_) control->native_->detach();
    for (auto& timer : timers_) timer->timer_ = nullptr;
    --loadedForms;
    delete widget_;
}

int Form::loadedCount() {
    return loadedForms;
}

void Form::load() {
    if (widget_ != nullptr) return;
    left_ = static_cast<float>(layout_.left);
    top_ = static_cast<float>(layout_.top);
    width_ = static_cast<float>(layout_.width);
    height_ = static_cast<float>(layout_.height);
    currentX_ = currentY_ = 0;

    widget_ = new FormWidget(*this);
    place();
    for (auto& control : controls_) {
        control->reset();
        control->native_ = std::make_unique<NativeControl>(*control, widget_->window());
    }
    for (auto& timer : timers_) {
        timer->interval_ = timer->layout_.interval;
        timer->timer_ = new NativeTimer(*timer, widget_->window(), nextTimerId++);
        widget_->timers.push_back(timer->timer_);
        timer->restart();
    }
    ++loadedForms;
    onLoad();
}

void Form::show() {
    load();
    if (widget_ == nullptr) return;
    ShowWindow(widget_->window(), SW_SHOW);
    SetForegroundWindow(widget_->window());
    if (TextBox* first = firstTabStop()) first->setFocus();
}

void Form::unload() {
    if (widget_ == nullptr) return;
    FormWidget* widget = widget_;
    widget_ = nullptr;
    widget->detach();
    for (auto& control : controls_) {
        control->native_->detach();
        control->native_.reset();
    }
    for (auto& timer : timers_) {
        timer->timer_->stop();
        delete timer->timer_;
        timer->timer_ = nullptr;
    }
    widget->timers.clear();
    ShowWindow(widget->window(), SW_HIDE);
    delete widget;  // Win32 keeps delivering nothing to a destroyed window's procedure
    --loadedForms;
    if (loadedForms == 0) checkLastWindowLater();
}

void Form::place() {
    if (widget_ == nullptr) return;
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int w = scaled(pixelsFromTwips(width_)), h = scaled(pixelsFromTwips(height_));
    int x = scaled(pixelsFromTwips(left_)), y = scaled(pixelsFromTwips(top_));
    x = std::max<int>(area.left, std::min<int>(x, area.right - w));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - h));
    SetWindowPos(widget_->window(), nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::moveWindow() {
    if (widget_ == nullptr) return;
    moving_ = true;
    SetWindowPos(widget_->window(), nullptr, scaled(pixelsFromTwips(left_)), scaled(pixelsFromTwips(top_)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    moving_ = false;
}

void Form::setLeft(float twips) {
    left_ = twips;
    moveWindow();
}

void Form::setTop(float twips) {
    top_ = twips;
    moveWindow();
}

void Form::setWidth(float twips) {
    width_ = twips;
    if (widget_ != nullptr)
        SetWindowPos(widget_->window(), nullptr, 0, 0, scaled(pixelsFromTwips(width_)), scaled(pixelsFromTwips(height_)),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setHeight(float twips) {
    height_ = twips;
    setWidth(width_);
}

}  // namespace zolt
