// The controls' tips: one tooltip control per window, with a tool per control that has a tip, shown when
// the pointer rests over the control.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <commctrl.h>

namespace zolt {

namespace {

// The window's tooltip control, made with its first tip; owned by the window, it goes when the window goes.
HWND tipsOf(Win32Window& window) {
    static const bool ready = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    if (window.tips != nullptr || !ready) return window.tips;
    window.tips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window.handle(), nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    setToolTipFont(window);
    return window.tips;
}

TOOLINFOW toolFor(HWND window, HWND control) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

// In the program's own face, which has every character of its tips.
void setToolTipFont(Win32Window& window) {
    if (window.tips != nullptr)
        SendMessageW(window.tips, WM_SETFONT, WPARAM(fontFor(nullptr, window.dpi())), TRUE);
}

void addToolTip(Win32Window& window, HWND control, const char* text) {
    HWND tips = tipsOf(window);
    if (tips == nullptr) return;
    std::wstring shown = wide(text);
    TOOLINFOW tool = toolFor(window.handle(), control);
    tool.lpszText = shown.data();  // copied by the tooltip control
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void removeToolTip(Win32Window& window, HWND control) {
    if (window.tips == nullptr) return;
    TOOLINFOW tool = toolFor(window.handle(), control);
    SendMessageW(window.tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::string toolTipOf(const Win32Window& window, HWND control) {
    if (window.tips == nullptr) return {};
    wchar_t text[256] = {};
    TOOLINFOW tool = toolFor(window.handle(), control);
    tool.lpszText = text;
    SendMessageW(window.tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return narrow(text);
}

}  // namespace zolt
