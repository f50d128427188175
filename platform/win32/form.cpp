/*
 * Ties each Form to a top-level Win32 popup window: load creates a FormWidget, then the native
 * controls, then the native timers, and unload takes them down again and keeps a count of the
 * forms still loaded. formProc finds the FormWidget through the window's user data and turns
 * paint, colour, timer, move, scale, focus, close and mouse messages into calls on the form, its
 * controls and its timers. Positions and sizes live on the Form in twips and are turned into
 * device pixels with the window's dots per inch at each placement. When the last form unloads, a
 * posted thread message lets the message loop report it through lastWindowCheckMessage once the
 * unloading handler has returned.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/native.h"
#include "platform/ports.h"
#include "platform/twips.h"
#include "platform/win32/native.h"

namespace zolt {

namespace {

constexpr wchar_t kFormClass[] = L"ZoltForm";
// Raised by Form::load and lowered by Form::unload or by the destructor of a form still loaded;
// checked for zero before the last-window callback runs.
int loadedForms = 0;
// Shared by every form, so no two NativeTimers in the process get the same id and WM_TIMER can be
// matched by id alone.
UINT_PTR nextTimerId = 1;

}  // namespace

COLORREF fieldBack(const ControlLayout& layout) {
    // An unset backColor falls back to the system's window colour.
    return layout.backColor ? colorRef(*layout.backColor) : GetSysColor(COLOR_WINDOW);
}

int systemDpi() {
    // Read once on first use and kept; a device that reports zero or less gives the standard 96.
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

// The window's monitor's, where the system tells each window its own (Windows 10 1607 on).
int dpiOf(HWND window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    // Looked up by name once, so the program still runs where user32 lacks the function; then
    // every window gets the system value.
    static const auto forWindow = reinterpret_cast<ForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = forWindow != nullptr && window != nullptr ? forWindow(window) : 0;
    return dpi > 0 ? int(dpi) : systemDpi();
}

int formDpi(HWND window) {
    // Asks the root window, so a control inside a form gets the form's scale; a window that is not
    // a form's falls back to its own monitor's.
    const auto* widget = reinterpret_cast<const FormWidget*>(GetWindowLongPtrW(GetAncestor(window, GA_ROOT),
                                                                              GWLP_USERDATA));
    return widget != nullptr ? widget->dpi() : dpiOf(window);
}

namespace {

void restoreFocus(FormWidget& widget) {
    // The saved handle may be stale or belong elsewhere by now, so it is used only while it is
    // still a live child of this window.
    if (widget.focus != nullptr && IsWindow(widget.focus) && IsChild(widget.window(), widget.focus)) {
        SetFocus(widget.focus);
    } else if (Form* form = widget.form()) {
        if (TextBox* first = NativeAccess::firstTabStop(*form)) first->setFocus();
    }
}

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* widget = reinterpret_cast<FormWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent before the constructor stores the pointer, or after the destructor clears it,
    // go to the default procedure without touching a widget.
    if (widget == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        // Claims the erase as done: WM_PAINT fills the whole invalid area itself.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillRect(dc, &paint.rcPaint, widget->background());
            drawPicture(dc, widget->picture(), 0, 0, widget->dpi());
            EndPaint(window, &paint);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            // The display field's colours, from its layout.
            auto* native = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(HWND(lParam), GWLP_USERDATA));
            // A child with no NativeControl in its user data gets the default colours.
            if (native == nullptr) break;
            const ControlLayout& layout = native->control().layout();
            HDC dc = HDC(wParam);
            const COLORREF back = fieldBack(layout);
            SetBkColor(dc, back);
            SetTextColor(dc, layout.foreColor ? colorRef(*layout.foreColor) : GetSysColor(COLOR_WINDOWTEXT));
            // The brush stays owned by the widget; returning it is how the field gets painted with
            // the layout's background.
            return LRESULT(widget->fieldBrush(back));
        }
        case WM_TIMER:
            // Every timer of this window is checked, and only the one whose id came with the
            // message fires.
            for (NativeTimer* timer : widget->timers) {
                if (timer->id() == wParam) timer->timer().fire();
            }
            return 0;
        case WM_MOVE:
            // Moved by someone else than the program: Left and Top follow where the window stands.
            if (Form* form = widget->form()) {
                RECT place;
                GetWindowRect(window, &place);
                const int dpi = widget->dpi();
                // Left and Top are rewritten only when the window stands somewhere their twips
                // would not put it, so a move the program made itself keeps its exact twips
                // instead of a rounded-back value. A device pixel is turned to logical pixels
                // first: 150 at 144 dpi is 100.
                if (place.left != scaled(pixelsFromTwips(form->left()), dpi))
                    NativeAccess::leftOf(*form) = twipsFromPixels(place.left * 96.0 / dpi);
                if (place.top != scaled(pixelsFromTwips(form->top()), dpi))
                    NativeAccess::topOf(*form) = twipsFromPixels(place.top * 96.0 / dpi);
            }
            return 0;
        case WM_DPICHANGED: {
            // Moved to a screen of another scale: the same size in twips there, where the system suggests.
            widget->setDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            if (Form* form = widget->form()) {
                const int dpi = widget->dpi();
                // The suggested rectangle is used only for its corner; the size is the form's
                // twips at the new scale, e.g. 7200 by 4320 twips is 480 by 288 logical pixels and
                // 720 by 432 at 144 dpi.
                SetWindowPos(window, nullptr, suggested->left, suggested->top,
                             scaled(pixelsFromTwips(form->width()), dpi), scaled(pixelsFromTwips(form->height()), dpi),
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return 0;
        }
        case WM_ACTIVATE:
            // As dialogs do: the control that had the focus when the window was left has it again, as after
            // a message box.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                // Only a focus inside this window is kept, so restoring never steals it from
                // another window.
                if (focus != nullptr && IsChild(window, focus)) widget->focus = focus;
            } else {
                restoreFocus(*widget);
            }
            return 0;
        case WM_SETFOCUS:
            restoreFocus(*widget);
            return 0;
        case WM_CLOSE:
            // The window is not destroyed by the default handling; unload hides it and deleting
            // the widget destroys it.
            if (Form* form = widget->form()) form->unload();
            return 0;
        default:
            // Return at once when handled: a mouse handler may have unloaded the form and deleted
            // this widget.
            if (widget->mouse().handle(message, wParam)) return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass() {
    // Registered once per process on first use; a failed registration shows only as
    // CreateWindowExW failing.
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
    // The message has no window, so it comes out of the thread's queue in the message loop rather
    // than through any window procedure.
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
}

}  // namespace

bool lastWindowCheckMessage(const MSG& message) {
    // Only the thread message posted above, with no window, is this check; WM_APP sent to a window
    // is left to it.
    if (message.hwnd != nullptr || message.message != WM_APP) return false;
    // The count is read again here, so a form loaded between the unload and this message keeps the
    // program going.
    if (loadedForms == 0 && systemPorts().lastWindowUnloaded) systemPorts().lastWindowUnloaded();
    return true;
}

namespace {

HWND createFormWindow(const FormLayout& layout) {
    registerClass();
    // Made hidden and with no size; Form::place gives it its place once the widget exists.
    return CreateWindowExW(0, kFormClass, wide(layout.caption).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// The member order matters: dpi_ is read from window_ and mouse_ follows window_, both declared
// after it, so reordering the members would read an unmade window.
FormWidget::FormWidget(Form& form)
    : form_(&form), window_(createFormWindow(form.layout())), dpi_(dpiOf(window_)), mouse_(window_, form),
      picture_(Picture::fromResource(form.layout().picture)),
      background_(CreateSolidBrush(form.layout().backColor ? colorRef(*form.layout().backColor)
                                                           : GetSysColor(COLOR_BTNFACE))) {
    // From here on formProc reaches this widget for every message.
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
}

FormWidget::~FormWidget() {
    // Cleared before DestroyWindow so the messages sent while the window goes find no widget.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    DeleteObject(background_);
    if (fieldBrush_ != nullptr) DeleteObject(fieldBrush_);
}

HBRUSH FormWidget::fieldBrush(COLORREF colour) {
    // One brush is kept for the last colour asked; a different colour replaces it, so fields of
    // several colours recreate it in turn.
    if (fieldBrush_ == nullptr || colour != fieldColour_) {
        if (fieldBrush_ != nullptr) DeleteObject(fieldBrush_);
        fieldBrush_ = CreateSolidBrush(colour);
        fieldColour_ = colour;
    }
    return fieldBrush_;
}

void FormWidget::setDpi(int dpi) {
    // A zero or unchanged scale does nothing, so a repeated notice does no work.
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    // A detached widget has no form to take controls from; only its own dots per inch change.
    if (form_ == nullptr) return;
    for (const auto& control : NativeAccess::controls(*form_)) {
        const NativeControl* native = NativeAccess::native(*control);
        // Controls without a native window yet are skipped.
        if (native == nullptr || native->window() == nullptr) continue;
        const RECT box = placeOf(control->layout(), dpi_);
        SetWindowPos(native->window(), nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Only text boxes get a new font here, and their frame is measured again after it.
        if (control->layout().kind == ControlKind::TextBox) {
            SendMessageW(native->window(), WM_SETFONT, WPARAM(fontFor(control->layout().font, dpi_)), FALSE);
            reframe(native->window());
        }
    }
    setToolTipFont(window_);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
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

// An unloaded form has no widget and nothing native to release.
Form::~Form() {
    if (widget_ == nullptr) return;
    // Every control loses its native side before the widget and its window go.
    for (auto& control : controls_) control->native_->detach();
    for (auto& timer : timers_) timer->timer_ = nullptr;
    // The form was still counted as loaded, since unload would have cleared widget_.
    --loadedForms;
    delete widget_;
}

int Form::loadedCount() {
    return loadedForms;
}

void Form::load() {
    // Loading twice does nothing; the second call keeps the running values.
    if (widget_ != nullptr) return;
    // Each load starts from the layout, so Left, Top, Width and Height changed while loaded do not
    // outlive an unload.
    left_ = static_cast<float>(layout_.left);
    top_ = static_cast<float>(layout_.top);
    width_ = static_cast<float>(layout_.width);
    height_ = static_cast<float>(layout_.height);
    currentX_ = currentY_ = 0;

    // The widget comes first: place needs widget_, and the controls and timers need its window as
    // parent.
    widget_ = new FormWidget(*this);
    place();
    for (auto& control : controls_) {
        control->reset();
        // Each control is reset before its native window is made from it.
        control->native_ = std::make_unique<NativeControl>(*control, widget_->window());
    }
    for (auto& timer : timers_) {
        timer->interval_ = timer->layout_.interval;
        // Each load hands out fresh ids from the shared counter.
        timer->timer_ = new NativeTimer(*timer, widget_->window(), nextTimerId++);
        widget_->timers.push_back(timer->timer_);
        // Starts the timer only when its layout interval is above zero.
        timer->restart();
    }
    // Counted before onLoad, so the handler already sees this form among the loaded ones.
    ++loadedForms;
    onLoad();
}

void Form::show() {
    load();
    // onLoad may have unloaded the form again; then nothing is shown.
    if (widget_ == nullptr) return;
    ShowWindow(widget_->window(), SW_SHOW);
    SetForegroundWindow(widget_->window());
    if (TextBox* first = firstTabStop()) first->setFocus();
}

void Form::unload() {
    if (widget_ == nullptr) return;
    FormWidget* widget = widget_;
    // Cleared first, so unload reached again from a handler during teardown returns at once.
    widget_ = nullptr;
    // From here messages still reaching the window, as while hiding, find no form and no mouse
    // target.
    widget->detach();
    for (auto& control : controls_) {
        control->native_->detach();
        control->native_.reset();
    }
    for (auto& timer : timers_) {
        // Each timer is stopped before it is deleted, so no WM_TIMER arrives for a freed object.
        timer->timer_->stop();
        delete timer->timer_;
        timer->timer_ = nullptr;
    }
    widget->timers.clear();
    ShowWindow(widget->window(), SW_HIDE);
    delete widget;  // Win32 keeps delivering nothing to a destroyed window's procedure
    --loadedForms;
    // Reported later, from the message loop, not from inside the handler that called unload.
    if (loadedForms == 0) checkLastWindowLater();
}

void Form::place() {
    if (widget_ == nullptr) return;
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int dpi = widget_->dpi();
    const int w = scaled(pixelsFromTwips(width_), dpi), h = scaled(pixelsFromTwips(height_), dpi);
    int x = scaled(pixelsFromTwips(left_), dpi), y = scaled(pixelsFromTwips(top_), dpi);
    // Kept inside the work area: with a 1920-pixel-wide area and an 800-pixel form, x 1500 becomes
    // 1120; a form wider than the area starts at its left edge.
    x = std::max<int>(area.left, std::min<int>(x, area.right - w));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - h));
    SetWindowPos(widget_->window(), nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::moveWindow() {
    if (widget_ == nullptr) return;
    // moving_ is true only while this SetWindowPos runs, which covers the WM_MOVE it sends.
    moving_ = true;
    const int dpi = widget_->dpi();
    // Only the position changes; the size stays.
    SetWindowPos(widget_->window(), nullptr, scaled(pixelsFromTwips(left_), dpi), scaled(pixelsFromTwips(top_), dpi), 0, 0,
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
    // While unloaded, only the twips are kept; load starts again from the layout.
    if (widget_ == nullptr) return;
    const int dpi = widget_->dpi();
    SetWindowPos(widget_->window(), nullptr, 0, 0, scaled(pixelsFromTwips(width_), dpi),
                 scaled(pixelsFromTwips(height_), dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setHeight(float twips) {
    height_ = twips;
    // Both sizes are set in one SetWindowPos, so setting the height goes through setWidth with the
    // width unchanged.
    setWidth(width_);
}

}  // namespace zolt
