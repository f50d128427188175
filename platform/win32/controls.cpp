/*
 * Builds and runs the Win32 child windows behind a form's controls. Picture boxes and labels use
 * two classes the layer registers and paints in full. A text box is a read-only EDIT control whose
 * procedure is replaced by displayProc, so the box sees typing first and only the box changes the
 * text. Each NativeControl stores its own pointer in the window's user data; the procedures read
 * it back and go to default handling when it is zero. MouseFollower turns button and move messages
 * into the target's handlers, in twips. The Control setters store a value, then repaint or rewrite
 * the window if one exists.
 */
#include "platform/controls.h"

#include "platform/form.h"
#include "platform/twips.h"
#include "platform/win32/native.h"

namespace zolt {

namespace {

constexpr wchar_t kPictureClass[] = L"ZoltPicture";
constexpr wchar_t kLabelClass[] = L"ZoltLabel";

NativeControl* nativeOf(HWND window) {
    // This is zero before the constructor stores the pointer and after the destructor clears it.
    return reinterpret_cast<NativeControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A flat black line inside the box, one logical pixel wide.
void drawFlatBorder(HDC dc, const RECT& box, int width) {
    HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
    RECT line = box;
    // Nested one-pixel frames, each one pixel further in; a width of 2 draws two of them.
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &line, black);
        InflateRect(&line, -1, -1);
    }
}

void paintPicture(HWND window, HDC dc, NativeControl& native) {
    RECT box;
    GetClientRect(window, &box);
    // White goes down first, so any part of the box the picture does not cover stays white.
    FillRect(dc, &box, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const int dpi = formDpi(window);
    const int border = native.control().layout().border == Border::Single ? scaled(1, dpi) : 0;
    if (border > 0) {
        drawFlatBorder(dc, box, border);
        // The clip keeps the picture from drawing over the border.
        IntersectClipRect(dc, border, border, box.right - border, box.bottom - border);
    }
    drawPicture(dc, static_cast<PictureBox&>(native.control()).picture(), border, border, dpi);
}

// A label is transparent: behind its caption the window's own picture or colour shows.
void paintLabel(HWND window, HDC dc, NativeControl& native) {
    RECT box;
    GetClientRect(window, &box);
    HWND parent = GetParent(window);
    // When the parent carries no form, nothing is painted behind the caption.
    if (auto* form = reinterpret_cast<FormWidget*>(GetWindowLongPtrW(parent, GWLP_USERDATA))) {
        POINT origin{0, 0};
        MapWindowPoints(window, parent, &origin, 1);
        // The label's origin is in parent coordinates, so drawing the form's picture at minus that
        // origin lines up the part behind the label. A label at (30, 20) draws the picture at
        // (-30, -20).
        FillRect(dc, &box, form->background());
        drawPicture(dc, form->picture(), -origin.x, -origin.y, form->dpi());
    }
    const auto& label = static_cast<Label&>(native.control());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorRef(label.foreColor()));
    HGDIOBJ old = SelectObject(dc, fontFor(label.layout().font, formDpi(window), true));
    const std::wstring caption = wide(label.caption());
    DrawTextW(dc, caption.c_str(), int(caption.size()), &box, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    // The previous font goes back before EndPaint releases the device context.
    SelectObject(dc, old);
}

// A control the layer draws itself: painted in full, its mouse followed.
template <void (*paint)(HWND, HDC, NativeControl&)>
LRESULT CALLBACK paintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* native = nativeOf(window);
    // Messages that arrive before the pointer is stored, or after it is cleared, get default
    // handling.
    if (native == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // Painting fills the whole box, so erasing first would only be painted over.
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT painting;
        HDC dc = BeginPaint(window, &painting);
        paint(window, dc, *native);
        EndPaint(window, &painting);
        return 0;
    }
    // Button and move messages the follower takes are consumed here; any others go to default
    // handling.
    if (native->mouse().handle(message, wParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

int lineHeightOf(HWND field) {
    HDC dc = GetDC(field);
    // The measured height is that of the font set with WM_SETFONT, so the font must be set before
    // this is used.
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(field, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return metrics.tmHeight;
}

// The display field's background, the brush its window gives it.
HBRUSH fieldBrushOf(HWND field, const ControlLayout& layout) {
    auto* form = reinterpret_cast<FormWidget*>(GetWindowLongPtrW(GetParent(field), GWLP_USERDATA));
    return form != nullptr ? form->fieldBrush(fieldBack(layout)) : HBRUSH(GetStockObject(BLACK_BRUSH));
}

// The display field: a read-only edit control that hands every typed character to its box first.
LRESULT CALLBACK displayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* native = nativeOf(window);
    if (native == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // The edit control's own procedure, saved when this one replaced it; every message passed on
    // goes through it.
    const WNDPROC own = native->editProc;
    Control& control = native->control();
    // A handler may unload the window and destroy this native. The control then no longer points
    // at it, and nothing further may touch native.
    const auto stillThere = [&] { return NativeAccess::native(control) == native; };
    // Shared by all fields: set on a key press, then used and cleared by the character that
    // follows it.
    static bool keypadDecimal = false;
    switch (message) {
        case WM_KEYDOWN:
            keypadDecimal = wParam == VK_DECIMAL;
            break;
        case WM_CHAR: {
            // The keypad's decimal key types the point on every keyboard layout.
            const auto code = char16_t(keypadDecimal && wParam == L',' ? L'.' : wParam);
            keypadDecimal = false;
            // The box gets each character before the edit control does.
            static_cast<TextBox&>(control).onKeyPress(code);
            if (!stillThere()) return 0;  // the handler unloaded the window
            if (code == 1) {  // Ctrl+A selects the whole text, as on every current desktop
                CallWindowProcW(own, window, EM_SETSEL, 0, -1);
                return 0;
            }
            // The character still reaches the edit control, which is read-only and leaves the text
            // as it is.
            break;
        }
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case WM_SETTEXT:
            return 0;  // only the box writes to the field, past this procedure
        case WM_NCCALCSIZE: {
            // The flat line inside the box, and the text's line centred in what is left.
            auto* client = reinterpret_cast<RECT*>(lParam);  // the first rectangle either way
            const int border = scaled(1, formDpi(window));
            InflateRect(client, -border, -border);
            // For example, a client 30 high with a 16-pixel line leaves 14, moving top down 7 and
            // bottom up 7. With 15 left, the odd pixel comes off the bottom.
            const int spare = (client->bottom - client->top) - lineHeightOf(window);
            if (spare > 0) {
                client->top += spare / 2;
                client->bottom -= spare - spare / 2;
            }
            // Returning 0 keeps the adjusted first rectangle as the client area.
            return 0;
        }
        case WM_NCPAINT: {
            HDC dc = GetWindowDC(window);
            RECT box, client;
            GetWindowRect(window, &box);
            GetClientRect(window, &client);
            // Both corners of the client rectangle go to screen coordinates, then the two offsets
            // make it and the box relative to the window's corner.
            MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
            OffsetRect(&client, -box.left, -box.top);
            OffsetRect(&box, -box.left, -box.top);
            // Only the frame around the text area is painted; the excluded client keeps the edit
            // control's own drawing.
            ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
            FillRect(dc, &box, fieldBrushOf(window, control.layout()));
            drawFlatBorder(dc, box, scaled(1, formDpi(window)));
            ReleaseDC(window, dc);
            return 0;
        }
        case WM_NCHITTEST:
            return HTCLIENT;  // the border and the space round the text are the field's as well
        case WM_KILLFOCUS: {
            // The edit control loses focus first. Lost focus is reported only when focus moves to
            // another window under the same top-level window, not to another program or to
            // nothing.
            const LRESULT result = CallWindowProcW(own, window, message, wParam, lParam);
            HWND to = HWND(wParam);
            const bool withinWindow = to != nullptr && GetAncestor(to, GA_ROOT) == GetAncestor(window, GA_ROOT);
            if (withinWindow) static_cast<TextBox&>(control).onLostFocus();
            return result;
        }
        default:
            if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
                // The edit control places its caret and selection first; the follower then reports
                // the message and the edit control's result is returned.
                const LRESULT result = CallWindowProcW(own, window, message, wParam, lParam);
                native->mouse().handle(message, wParam);
                return result;
            }
    }
    return CallWindowProcW(own, window, message, wParam, lParam);
}

void registerClasses() {
    // Registration happens once per process.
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

HWND createWindow(const Control& control, HWND parent) {
    registerClasses();
    const ControlLayout& layout = control.layout();
    // The placement is in device pixels at the parent's dpi.
    const RECT box = placeOf(layout, formDpi(parent));
    const int x = box.left, y = box.top, w = box.right - box.left, h = box.bottom - box.top;
    switch (layout.kind) {
        case ControlKind::PictureBox:
            return CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        case ControlKind::Label:
            return CreateWindowExW(0, kLabelClass, wide(static_cast<const Label&>(control).caption()).c_str(),
                                   WS_CHILD | WS_VISIBLE, x, y, w, h, parent, nullptr, GetModuleHandleW(nullptr),
                                   nullptr);
        case ControlKind::TextBox: {
            DWORD align = ES_LEFT;
            if (layout.textBox != nullptr && layout.textBox->alignment == TextAlign::Right) align = ES_RIGHT;
            if (layout.textBox != nullptr && layout.textBox->alignment == TextAlign::Center) align = ES_CENTER;
            // The alignment comes from the layout, left when it has no text-box part.
            return CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL | align,
                                   x, y, w, h, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        }
        // A timer has no window, so the result is null.
        case ControlKind::Timer: break;
    }
    return nullptr;
}

}  // namespace

void reframe(HWND field) {
    // Text from one logical pixel inside the line, as wide as the field allows: the longest display fits.
    const int margin = scaled(1, formDpi(field));
    // The margins must be set before the frame change below.
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    // The frame change makes the field recompute its non-client area, so displayProc centres the
    // line again with the current font.
    SetWindowPos(field, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

RECT placeOf(const ControlLayout& layout, int dpi) {
    // Twips become pixels at 96 dpi, then are scaled to the dpi given.
    const int x = scaled(pixelsFromTwips(layout.left), dpi), y = scaled(pixelsFromTwips(layout.top), dpi);
    return {x, y, x + scaled(pixelsFromTwips(layout.width), dpi), y + scaled(pixelsFromTwips(layout.height), dpi)};
}

// Mouse

MouseArgs MouseFollower::argsFor(WPARAM wParam, int buttons) const {
    // Where the pointer was when the message was made, from where the window stands now.
    const DWORD at = GetMessagePos();
    RECT place;
    GetWindowRect(window_, &place);
    // The position is packed as signed 16-bit values, so the casts keep negative coordinates to
    // the left of or above the primary monitor.
    const POINT point{static_cast<short>(LOWORD(at)) - place.left, static_cast<short>(HIWORD(at)) - place.top};
    const int shift = (wParam & MK_SHIFT ? kShiftMask : 0) | (wParam & MK_CONTROL ? kCtrlMask : 0) |
                      (GetKeyState(VK_MENU) < 0 ? kAltMask : 0);
    // Device pixels go back to 96-dpi pixels before twips; at 144 dpi, 30 device pixels become 20.
    const double perPixel = 96.0 / formDpi(window_);
    return MouseArgs{buttons, shift, twipsFromPixels(point.x * perPixel), twipsFromPixels(point.y * perPixel)};
}

bool MouseFollower::handle(UINT message, WPARAM wParam) {
    int button = 0;
    bool down = false, up = false;
    switch (message) {
        case WM_LBUTTONDOWN: button = kLeftButton; down = true; break;
        case WM_RBUTTONDOWN: button = kRightButton; down = true; break;
        case WM_MBUTTONDOWN: button = kMiddleButton; down = true; break;
        case WM_LBUTTONUP: button = kLeftButton; up = true; break;
        case WM_RBUTTONUP: button = kRightButton; up = true; break;
        case WM_MBUTTONUP: button = kMiddleButton; up = true; break;
        case WM_MOUSEMOVE: break;
        default: return false;
    }
    // A detached follower still consumes the message but reports nothing.
    if (target_ == nullptr) return true;
    MouseTarget* const target = target_;
    // A handler may destroy this follower; the copied flag stays readable afterwards.
    const std::shared_ptr<bool> alive = alive_;
    if (down) {
        // Capture is taken on the first button, so the release comes here even over another
        // window.
        if (down_ == 0) SetCapture(window_);
        down_ |= button;
        target->onMouseDown(argsFor(wParam, button));
        return true;
    }
    if (!up) {
        const int held = (wParam & MK_LBUTTON ? kLeftButton : 0) | (wParam & MK_RBUTTON ? kRightButton : 0) |
                         (wParam & MK_MBUTTON ? kMiddleButton : 0);
        target->onMouseMove(argsFor(wParam, held));
        return true;
    }
    const MouseArgs args = argsFor(wParam, button);
    RECT box;
    GetWindowRect(window_, &box);
    OffsetRect(&box, -box.left, -box.top);
    const double perPixel = 96.0 / formDpi(window_);
    // The twips are turned back into device pixels to test whether the release was over this
    // window.
    const POINT over{LONG(args.x / kTwipsPerPixel / perPixel), LONG(args.y / kTwipsPerPixel / perPixel)};
    // Click needs the left button to have been pressed here and released inside the window.
    const bool click = (down_ & kLeftButton) != 0 && button == kLeftButton && PtInRect(&box, over);
    down_ &= ~button;
    if (down_ == 0 && GetCapture() == window_) ReleaseCapture();
    target->onMouseUp(args);
    // Click also needs the follower to be alive and not detached after MouseUp.
    if (*alive && click && target_ != nullptr) target->onClick();
    return true;
}

// Controls

NativeControl::NativeControl(Control& control, HWND window)
    : control_(control), window_(createWindow(control, window)), mouse_(window_, control) {
    // Only from here on do the procedures find this native.
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
    const ControlLayout& layout = control.layout();
    if (layout.kind == ControlKind::TextBox) {
        // The previous procedure is kept so displayProc can pass messages on and the destructor
        // can put it back.
        editProc = WNDPROC(SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(displayProc)));
        // The font goes in before reframe, which measures the line with it.
        SendMessageW(window_, WM_SETFONT, WPARAM(fontFor(layout.font, formDpi(window_))), FALSE);
        reframe(window_);
        const std::wstring text = wide(static_cast<TextBox&>(control).text());
        // This goes through the saved procedure because displayProc drops WM_SETTEXT.
        CallWindowProcW(editProc, window_, WM_SETTEXT, 0, LPARAM(text.c_str()));
    }
    // After the display's own procedure: the tip watches the control's mouse from outside it.
    if (layout.toolTip != nullptr) addToolTip(window_, layout.toolTip);
}

NativeControl::~NativeControl() {
    // If the window is already destroyed, there is nothing left to undo.
    if (!IsWindow(window_)) return;
    removeToolTip(window_);
    // Cleared first, so messages sent during destruction get default handling.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    // The edit control takes its own leave (its caret, its memory): its procedure goes back before the end.
    if (editProc != nullptr) SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(editProc));
    DestroyWindow(window_);
}

void NativeControl::detach() {
    detached = true;
    // The window stays; only the handlers stop being called.
    mouse_.detach();
}

HWND NativeAccess::window(const Control& control) {
    return control.native() != nullptr ? control.native()->window() : nullptr;
}

Control::Control(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}
Control::~Control() = default;

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    // No erase is asked for, since the paint covers the whole box.
    if (NativeControl* view = native()) InvalidateRect(view->window(), nullptr, FALSE);
}

void PictureBox::reset() {
    // The value is only reset here; nothing is repainted.
    picture_ = Picture::fromResource(layout().picture);
}

void Label::setForeColor(Color color) {
    foreColor_ = color;
    if (NativeControl* view = native()) InvalidateRect(view->window(), nullptr, FALSE);
}

void Label::reset() {
    caption_ = layout().text != nullptr ? layout().text : "";
    foreColor_ = layout().foreColor.value_or(Color{0, 0, 0});
}

int TextBox::tabIndex() const {
    return layout().textBox != nullptr ? layout().textBox->tabIndex : 0;
}

void TextBox::setText(std::string_view text) {
    text_ = text;
    if (NativeControl* view = native()) {
        const std::wstring shown = wide(text_);
        // The text goes through the saved procedure because displayProc drops WM_SETTEXT.
        CallWindowProcW(view->editProc, view->window(), WM_SETTEXT, 0, LPARAM(shown.c_str()));
    }
}

void TextBox::reset() {
    text_ = layout().text != nullptr ? layout().text : "";
}

void TextBox::setFocus() {
    if (NativeControl* view = native()) SetFocus(view->window());
}

bool TextBox::hasFocus() const {
    // False when no window exists.
    return native() != nullptr && GetFocus() == native()->window();
}

}  // namespace zolt
