// The display field: a read-only edit control, subclassed as the common controls subclass windows, that
// hands every typed character to its box first and takes no text from anywhere but its box.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <commctrl.h>

#include "platform/input_calls.h"

namespace zolt {

namespace {

constexpr UINT_PTR kSubclass = 1;

int lineHeightOf(HWND field) {
    HDC dc = GetDC(field);
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(field, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return metrics.tmHeight;
}

COLORREF backOf(const ControlLayout& layout) {
    return layout.backColor ? colorRef(*layout.backColor) : GetSysColor(COLOR_WINDOW);
}

LRESULT CALLBACK displayProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
    auto& native = *reinterpret_cast<Win32Control*>(data);
    auto& box = static_cast<TextBox&>(native.control());
    switch (message) {
        case WM_KEYDOWN: native.keypadDecimal = wParam == VK_DECIMAL; break;
        case WM_CHAR: {
            const bool keypadDecimal = native.keypadDecimal;
            native.keypadDecimal = false;
            if (!inputKeyTyped(box, char16_t(wParam), keypadDecimal)) return 0;  // the window was unloaded
            // Of the typed characters the read-only edit would only beep at, it keeps Ctrl+C (code 3),
            // which copies; Ctrl+A (code 1) selects the whole text, as on every current desktop.
            if (wParam == 1) DefSubclassProc(field, EM_SETSEL, 0, -1);
            if (wParam != 3) return 0;
            break;
        }
        case WM_SETTEXT:
            if (!native.writing) return 0;  // only the box writes to the field
            break;
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO: return 0;
        case WM_NCCALCSIZE: {
            // The flat line inside the box, and the text's line centred in what is left.
            auto* client = reinterpret_cast<RECT*>(lParam);  // the first rectangle either way
            const int border = scaled(1, native.window().dpi());
            InflateRect(client, -border, -border);
            const int spare = (client->bottom - client->top) - lineHeightOf(field);
            if (spare > 0) {
                client->top += spare / 2;
                client->bottom -= spare - spare / 2;
            }
            return 0;
        }
        case WM_NCPAINT: {
            HDC dc = GetWindowDC(field);
            RECT whole, client;
            GetWindowRect(field, &whole);
            GetClientRect(field, &client);
            MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&client), 2);
            OffsetRect(&client, -whole.left, -whole.top);
            OffsetRect(&whole, -whole.left, -whole.top);
            ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
            FillRect(dc, &whole, native.window().fieldBrush(backOf(box.layout())));
            drawFlatBorder(dc, whole, scaled(1, native.window().dpi()));
            ReleaseDC(field, dc);
            return 0;
        }
        case WM_NCHITTEST:
            return HTCLIENT;  // the border and the space round the text are the field's as well
        case WM_KILLFOCUS: {
            const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
            HWND to = HWND(wParam);
            inputFocusLost(box, to != nullptr && GetAncestor(to, GA_ROOT) == GetAncestor(field, GA_ROOT));
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
            inputFocusGained(box);
            return result;
        }
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            // The edit ends its own selection by the mouse as well.
            if (reportMouse(field, box, message, wParam, lParam) == MouseReport::Unloaded) return 0;
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // The release first: the edit then gives up a capture the box no longer needs, and a menu that
            // the right button opens comes after the box's MouseUp.
            if (reportMouse(field, box, message, wParam, lParam) == MouseReport::Unloaded) return 0;
            break;
        default:
            if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
                // The edit selects with the mouse; the box's handlers see the same events.
                const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
                reportMouse(field, box, message, wParam, lParam);
                return result;
            }
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace

HWND createDisplayField(Win32Control& native, HWND parent, const RECT& place) {
    const ControlLayout& layout = native.control().layout();
    DWORD align = ES_LEFT;
    if (layout.textBox != nullptr && layout.textBox->alignment == TextAlign::Right) align = ES_RIGHT;
    if (layout.textBox != nullptr && layout.textBox->alignment == TextAlign::Center) align = ES_CENTER;
    HWND field =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL | align,
                        place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(field, displayProc, kSubclass, DWORD_PTR(&native));
    SendMessageW(field, WM_SETFONT, WPARAM(fontFor(layout.font, native.window().dpi())), FALSE);
    reframeDisplayField(field);
    native.writing = true;
    SetWindowTextW(field, wide(static_cast<TextBox&>(native.control()).text()).c_str());
    native.writing = false;
    return field;
}

// Text from one logical pixel inside the line, as wide as the field allows: the longest display fits.
void reframeDisplayField(HWND field) {
    const int margin = scaled(1, formDpi(field));
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    SetWindowPos(field, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The box goes: the edit control takes its own leave without it.
void endDisplayField(HWND field) {
    RemoveWindowSubclass(field, displayProc, kSubclass);
}

}  // namespace zolt
