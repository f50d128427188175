// A window as a Win32 popup window: at its monitor's scale, placed on that monitor's work area, painted
// with its picture; its moves, closing, activation, mouse and the screens' changes reported to the core.

#include "platform/input_calls.h"
#include "platform/twips.h"
#include "platform/win32/win32_backend.h"

namespace zolt {

namespace {

constexpr wchar_t kFormClass[] = L"ZoltForm";

int systemDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

LRESULT CALLBACK formProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Window* window = windowOf(handle);
    if (window == nullptr || window->handle() != handle)
        return DefWindowProcW(handle, message, wParam, lParam);
    Form& form = window->form();
    switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(handle, &paint);
            FillRect(dc, &paint.rcPaint, window->background());
            drawPicture(dc, window->picture(), 0, 0, window->dpi());
            EndPaint(handle, &paint);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            // The display field's colours, from its layout.
            Win32Window* holder = windowOf(HWND(lParam));
            if (holder != window) break;
            for (const auto& control : form.controls()) {
                const auto* native = nativeOf<Win32Control>(*control);
                if (native == nullptr || native->handle() != HWND(lParam)) continue;
                const ControlLayout& layout = control->layout();
                const COLORREF back =
                    layout.backColor ? colorRef(*layout.backColor) : GetSysColor(COLOR_WINDOW);
                SetBkColor(HDC(wParam), back);
                SetTextColor(HDC(wParam),
                             layout.foreColor ? colorRef(*layout.foreColor) : GetSysColor(COLOR_WINDOWTEXT));
                return LRESULT(window->fieldBrush(back));
            }
            break;
        }
        case WM_MOVE: {
            // Moved by someone else than the program: Left and Top follow where the window stands.
            RECT place;
            GetWindowRect(handle, &place);
            inputWindowMoved(form, unscaled(place.left, window->dpi()), unscaled(place.top, window->dpi()));
            return 0;
        }
        case WM_DISPLAYCHANGE: inputScreenChanged(); break;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETWORKAREA) inputScreenChanged();
            break;
        case WM_DPICHANGED: {
            // Moved to a screen of another scale: the same size in twips there, where the system suggests.
            window->setDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const int dpi = window->dpi();
            SetWindowPos(handle, nullptr, suggested->left, suggested->top,
                         scaled(pixelsFromTwips(form.width()), dpi),
                         scaled(pixelsFromTwips(form.height()), dpi), SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_ACTIVATE:
            // Left for another window, a press under way ends: its release goes elsewhere. Active again, as
            // after a message box, the focus goes where the core says.
            if (LOWORD(wParam) == WA_INACTIVE)
                endPressOf(handle);
            else
                inputWindowActivated(form);
            return 0;
        case WM_SETFOCUS: inputWindowActivated(form); return 0;
        case WM_CLOSE: inputWindowClosed(form); return 0;
        case WM_GETOBJECT:
            if (const LRESULT served = answerAccessibility(*window, wParam, lParam, window->accessible))
                return served;
            break;
        default:
            if (reportMouse(handle, form, message, wParam, lParam) != MouseReport::NotMouse) return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

HWND createFormWindow(const FormLayout& layout) {
    static const bool registered = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof kind;
        kind.lpfnWndProc = formProc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        kind.lpszClassName = kFormClass;
        return RegisterClassExW(&kind) != 0;
    }();
    (void)registered;
    return CreateWindowExW(0, kFormClass, wide(layout.caption).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0,
                           0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// The window's monitor's, where the system tells each window its own (Windows 10 1607 on).
int dpiOf(HWND handle) {
    using ForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = reinterpret_cast<ForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = forWindow != nullptr && handle != nullptr ? forWindow(handle) : 0;
    return dpi > 0 ? int(dpi) : systemDpi();
}

Win32Window* windowOf(HWND handle) {
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(GetAncestor(handle, GA_ROOT), GWLP_USERDATA));
}

int formDpi(HWND handle) {
    const Win32Window* window = windowOf(handle);
    return window != nullptr ? window->dpi() : dpiOf(handle);
}

Win32Window::Win32Window(Form& form)
    : form_(form),
      handle_(createFormWindow(form.layout())),
      dpi_(dpiOf(handle_)),
      picture_(Picture::fromResource(form.layout().picture)),
      background_(CreateSolidBrush(form.layout().backColor ? colorRef(*form.layout().backColor)
                                                           : GetSysColor(COLOR_BTNFACE))) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, LONG_PTR(this));
    // The icon the layout names, at the sizes of the title bar and of the task switcher.
    const int sizes[] = {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CXICON)};
    for (int i = 0; i < 2; ++i) {
        icons_[i] = iconFromResource(form.layout().icon, sizes[i]);
        if (icons_[i] != nullptr)
            SendMessageW(handle_, WM_SETICON, i == 0 ? ICON_SMALL : ICON_BIG, LPARAM(icons_[i]));
    }
}

// Also from inside one of the window's own messages: its procedure touches nothing of it afterwards.
Win32Window::~Win32Window() {
    endAccessibility(accessible);
    forgetCapture(handle_);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ShowWindow(handle_, SW_HIDE);
    DestroyWindow(handle_);
    DeleteObject(background_);
    if (fieldBrush_ != nullptr) DeleteObject(fieldBrush_);
    for (HICON icon : icons_) {
        if (icon != nullptr) DestroyIcon(icon);
    }
}

HBRUSH Win32Window::fieldBrush(COLORREF colour) {
    if (fieldBrush_ == nullptr || colour != fieldColour_) {
        if (fieldBrush_ != nullptr) DeleteObject(fieldBrush_);
        fieldBrush_ = CreateSolidBrush(colour);
        fieldColour_ = colour;
    }
    return fieldBrush_;
}

// The work area of the monitor the window would stand on most, or of the nearest.
PixelRect Win32Window::availableArea(const PixelRect& wanted) const {
    const RECT device{scaled(wanted.x, dpi_), scaled(wanted.y, dpi_), scaled(wanted.x + wanted.width, dpi_),
                      scaled(wanted.y + wanted.height, dpi_)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&device, MONITOR_DEFAULTTONEAREST), &monitor)) return wanted;
    const RECT& area = monitor.rcWork;
    return {unscaled(area.left, dpi_), unscaled(area.top, dpi_), unscaled(area.right - area.left, dpi_),
            unscaled(area.bottom - area.top, dpi_)};
}

void Win32Window::setGeometry(const PixelRect& place) {
    SetWindowPos(handle_, nullptr, scaled(place.x, dpi_), scaled(place.y, dpi_), scaled(place.width, dpi_),
                 scaled(place.height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window stands there once SetWindowPos returns; its WM_MOVE came meanwhile.
bool Win32Window::move(int x, int y) {
    SetWindowPos(handle_, nullptr, scaled(x, dpi_), scaled(y, dpi_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void Win32Window::resize(int width, int height) {
    SetWindowPos(handle_, nullptr, 0, 0, scaled(width, dpi_), scaled(height, dpi_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::show() {
    ShowWindow(handle_, SW_SHOW);
    SetForegroundWindow(handle_);
}

std::unique_ptr<NativeControl> Win32Window::createControl(Control& control) {
    return std::make_unique<Win32Control>(control, *this);
}

void Win32Window::setDpi(int dpi) {
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    for (const auto& control : form_.controls()) {
        if (auto* native = nativeOf<Win32Control>(*control)) native->placeAt(dpi_);
    }
    setToolTipFont(*this);
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::unique_ptr<NativeWindow> createNativeWindow(Form& form) {
    return std::make_unique<Win32Window>(form);
}

}  // namespace zolt
