// The controls as Win32 child windows: picture boxes and transparent labels the layer paints itself, the
// display as an edit control (win32_display_field.cpp); the mouse of each reported to the core.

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
    if (reportMouse(handle, native->control(), message, wParam) != MouseReport::NotMouse) return 0;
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

MouseReport reportMouse(HWND handle, MouseTarget& target, UINT message, WPARAM wParam) {
    int button = 0;
    bool down = false, up = false;
    switch (message) {
        case WM_LBUTTONDOWN:
            button = kLeftButton;
            down = true;
            break;
        case WM_RBUTTONDOWN:
            button = kRightButton;
            down = true;
            break;
        case WM_MBUTTONDOWN:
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
        if (target.buttonsHeld() == 0) SetCapture(handle);
        loaded = target.pointerPressed(button, shift, x, y);
    } else if (up) {
        if ((target.buttonsHeld() & ~button) == 0 && GetCapture() == handle) ReleaseCapture();
        loaded = target.pointerReleased(button, shift, x, y);
    } else {
        const int held = (wParam & MK_LBUTTON ? kLeftButton : 0) | (wParam & MK_RBUTTON ? kRightButton : 0) |
                         (wParam & MK_MBUTTON ? kMiddleButton : 0);
        loaded = target.pointerMoved(held, shift, x, y);
    }
    return loaded ? MouseReport::Reported : MouseReport::Unloaded;
}

Win32Control::Win32Control(Control& control, Win32Window& window)
    : control_(control), window_(window), handle_(createHandle(*this, window.handle(), window.dpi())) {
    // After the display's own procedure: the tip watches the control's mouse from outside it.
    if (control.layout().toolTip != nullptr) addToolTip(window_, handle_, control.layout().toolTip);
}

Win32Control::~Win32Control() {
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
        // A key's face changes as it is pressed and released.
        if (auto* key = dynamic_cast<PictureBox*>(&control_); key != nullptr && key->pressedFace() != nullptr)
            announce(control_, EVENT_OBJECT_STATECHANGE);
        return;
    }
    // The one way the field's text is written: past its own procedure's refusal. Readers hear the new text.
    const std::wstring shown = wide(static_cast<TextBox&>(control_).text());
    writing = true;
    SetWindowTextW(handle_, shown.c_str());
    writing = false;
    announce(control_, EVENT_OBJECT_VALUECHANGE);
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
