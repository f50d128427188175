// The controls as Win32 child windows: picture boxes and transparent labels the layer paints itself, the
// display as an edit control (win32_display_field.cpp); the mouse of each reported to the core, the
// changes a screen reader is told of sent as the system's events.

#include <utility>

#include "platform/input_calls.h"
#include "platform/twips.h"
#include "platform/win32/win32_backend.h"

namespace zolt {

namespace {

constexpr wchar_t kPictureClass[] = L"ZoltPicture";
constexpr wchar_t kLabelClass[] = L"ZoltLabel";

Win32Control* controlOf(HWND handle) {
    return reinterpret_cast<Win32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void paintPicture(HWND handle, HDC dc, Win32Control& native) {
    RECT box;
    GetClientRect(handle, &box);
    FillRect(dc, &box, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const int dpi = native.window().dpi();
    const int border = native.control().layout().border == Border::Single ? scaled(1, dpi) : 0;
    if (border > 0) {
        drawFlatBorder(dc, box, border);
        IntersectClipRect(dc, border, border, box.right - border, box.bottom - border);
    }
    drawPicture(dc, static_cast<PictureBox&>(native.control()).picture(), border, border, dpi);
}

// A label is transparent: behind its caption the window's own picture or colour shows.
void paintLabel(HWND handle, HDC dc, Win32Control& native) {
    RECT box;
    GetClientRect(handle, &box);
    const Win32Window& window = native.window();
    POINT origin{0, 0};
    MapWindowPoints(handle, window.handle(), &origin, 1);
    FillRect(dc, &box, window.background());
    drawPicture(dc, window.picture(), -origin.x, -origin.y, window.dpi());
    const auto& label = static_cast<Label&>(native.control());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorRef(label.foreColor()));
    HGDIOBJ old = SelectObject(dc, fontFor(label.layout().font, window.dpi(), true));
    const std::wstring caption = wide(label.caption());
    DrawTextW(dc, caption.c_str(), int(caption.size()), &box, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, old);
}

// A control the layer draws itself: painted in full, its mouse reported.
template <void (*paint)(HWND, HDC, Win32Control&)>
LRESULT CALLBACK paintedProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Control* native = controlOf(handle);
    if (native == nullptr) return DefWindowProcW(handle, message, wParam, lParam);
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT painting;
        HDC dc = BeginPaint(handle, &painting);
        paint(handle, dc, *native);
        EndPaint(handle, &painting);
        return 0;
    }
    if (reportMouse(handle, native->control(), message, wParam, lParam) != MouseReport::NotMouse) return 0;
    return DefWindowProcW(handle, message, wParam, lParam);
}

void registerClasses() {
    static const bool registered = [] {
        const struct {
            const wchar_t* name;
            WNDPROC procedure;
        } classes[] = {{kPictureClass, paintedProc<paintPicture>}, {kLabelClass, paintedProc<paintLabel>}};
        for (const auto& [name, procedure] : classes) {
            WNDCLASSEXW kind{};
            kind.cbSize = sizeof kind;
            kind.lpfnWndProc = procedure;
            kind.hInstance = GetModuleHandleW(nullptr);
            kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            kind.lpszClassName = name;
            RegisterClassExW(&kind);
        }
        return true;
    }();
    (void)registered;
}

// Where a control stands in its window, in device pixels.
RECT placeOf(const ControlLayout& layout, int dpi) {
    const int x = scaled(pixelsFromTwips(layout.left), dpi), y = scaled(pixelsFromTwips(layout.top), dpi);
    return {x, y, x + scaled(pixelsFromTwips(layout.width), dpi),
            y + scaled(pixelsFromTwips(layout.height), dpi)};
}

HWND createHandle(Win32Control& native, HWND parent, int dpi) {
    registerClasses();
    const Control& control = native.control();
    const RECT box = placeOf(control.layout(), dpi);
    const wchar_t* kind = nullptr;
    switch (control.layout().kind) {
        case ControlKind::PictureBox: kind = kPictureClass; break;
        case ControlKind::Label: kind = kLabelClass; break;
        case ControlKind::TextBox: return createDisplayField(native, parent, box);
        case ControlKind::Timer: return nullptr;
    }
    HWND handle =
        CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE, box.left, box.top, box.right - box.left,
                        box.bottom - box.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(handle, GWLP_USERDATA, LONG_PTR(&native));
    return handle;
}

}  // namespace

void drawFlatBorder(HDC dc, const RECT& box, int width) {
    HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
    RECT line = box;
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &line, black);
        InflateRect(&line, -1, -1);
    }
}

namespace {

// The window that took the capture for the press under way; null when the program holds none. Cleared
// before the program gives the capture up itself, so that only a capture taken away reads as lost.
HWND captured = nullptr;

void releaseCaptured() {
    HWND had = std::exchange(captured, nullptr);
    if (had != nullptr && GetCapture() == had) ReleaseCapture();
}

}  // namespace

MouseReport reportMouse(HWND handle, MouseTarget& target, UINT message, WPARAM wParam, LPARAM lParam) {
    int button = 0;
    bool down = false, up = false;
    switch (message) {
        // A double click's second press comes as the double click alone: it is the press.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            button = kLeftButton;
            down = true;
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            button = kRightButton;
            down = true;
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            button = kMiddleButton;
            down = true;
            break;
        case WM_LBUTTONUP:
            button = kLeftButton;
            up = true;
            break;
        case WM_RBUTTONUP:
            button = kRightButton;
            up = true;
            break;
        case WM_MBUTTONUP:
            button = kMiddleButton;
            up = true;
            break;
        case WM_MOUSEMOVE: break;
        case WM_CAPTURECHANGED:
            // Another window took the capture (a box opened mid-press, Alt+Tab, another program): the
            // release will not come here.
            if (handle == captured && HWND(lParam) != handle) {
                captured = nullptr;
                inputPointerLost();
            }
            return MouseReport::Reported;
        case WM_CANCELMODE:
            if (handle == captured) {
                releaseCaptured();
                inputPointerLost();
            }
            return MouseReport::Reported;
        default: return MouseReport::NotMouse;
    }
    // Where the pointer was when the message was made, from where the window stands now.
    const DWORD at = GetMessagePos();
    RECT place;
    GetWindowRect(handle, &place);
    const double perPixel = 96.0 / formDpi(handle);
    const double x = (static_cast<short>(LOWORD(at)) - place.left) * perPixel;
    const double y = (static_cast<short>(HIWORD(at)) - place.top) * perPixel;
    const int shift = (wParam & MK_SHIFT ? kShiftMask : 0) | (wParam & MK_CONTROL ? kCtrlMask : 0) |
                      (GetKeyState(VK_MENU) < 0 ? kAltMask : 0);
    bool loaded = true;
    if (down) {
        // Held from the first press; a capture the window holds already (the edit's own) is kept.
        if (GetCapture() != handle) SetCapture(handle);
        captured = handle;
        loaded = inputPointerPressed(target, button, shift, x, y);
    } else if (up) {
        // Given up only once the release is reported: giving it up first would read as the press lost.
        loaded = inputPointerReleased(target, button, shift, x, y);
        if (loaded && target.buttonsHeld() == 0 && captured == handle) releaseCaptured();
    } else {
        const int held = (wParam & MK_LBUTTON ? kLeftButton : 0) | (wParam & MK_RBUTTON ? kRightButton : 0) |
                         (wParam & MK_MBUTTON ? kMiddleButton : 0);
        loaded = inputPointerMoved(target, held, shift, x, y);
    }
    return loaded ? MouseReport::Reported : MouseReport::Unloaded;
}

void endPressOf(HWND window) {
    if (captured != nullptr && GetAncestor(captured, GA_ROOT) == window) releaseCaptured();
    inputPointerLost();
}

void forgetCapture(HWND window) {
    if (captured == window) captured = nullptr;
}

Win32Control::Win32Control(Control& control, Win32Window& window)
    : control_(control), window_(window), handle_(createHandle(*this, window.handle(), window.dpi())) {
    // After the display's own procedure: the tip watches the control's mouse from outside it.
    if (control.layout().toolTip != nullptr) addToolTip(window_, handle_, control.layout().toolTip);
}

Win32Control::~Win32Control() {
    forgetCapture(handle_);
    if (!IsWindow(handle_)) return;
    removeToolTip(window_, handle_);
    if (control_.layout().kind == ControlKind::TextBox)
        endDisplayField(handle_);
    else
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

void Win32Control::refresh() {
    if (control_.layout().kind != ControlKind::TextBox) {
        InvalidateRect(handle_, nullptr, FALSE);
        return;
    }
    // The one way the field's text is written: past its own procedure's refusal.
    const std::wstring shown = wide(static_cast<TextBox&>(control_).text());
    writing = true;
    SetWindowTextW(handle_, shown.c_str());
    writing = false;
}

// On the window's own accessible object, where readers find the control by its number.
void Win32Control::accessibleChanged(AccessibleChange change) {
    const long child = accessibleChildOf(control_);
    if (child == CHILDID_SELF) return;
    const DWORD event = change == AccessibleChange::Value   ? EVENT_OBJECT_VALUECHANGE
                        : change == AccessibleChange::State ? EVENT_OBJECT_STATECHANGE
                                                            : EVENT_OBJECT_FOCUS;
    NotifyWinEvent(event, window_.handle(), OBJID_CLIENT, child);
}

void Win32Control::setFocus() {
    SetFocus(handle_);
}

bool Win32Control::hasFocus() const {
    return GetFocus() == handle_;
}

void Win32Control::placeAt(int dpi) {
    const RECT box = placeOf(control_.layout(), dpi);
    SetWindowPos(handle_, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (control_.layout().kind == ControlKind::TextBox) {
        SendMessageW(handle_, WM_SETFONT, WPARAM(fontFor(control_.layout().font, dpi)), FALSE);
        reframeDisplayField(handle_);
    }
}

}  // namespace zolt
