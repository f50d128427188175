// The controls' tips: one tooltip control per window, with a tool per control that has a tip, shown when
// the pointer rests over the control.

#include "platform/win32/native.h"  // windows.h before the other system headers

#include <commctrl.h>

namespace zolt {

namespace {

HWND rootOf(HWND control) {
    return GetAncestor(control, GA_ROOT);
}

// The window's tooltip control, made with the window's first tip.
HWND tipsOf(HWND window, bool make) {
    static const bool ready = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    constexpr wchar_t kProperty[] = L"ZoltToolTips";
    auto tips = static_cast<HWND>(GetPropW(window, kProperty));
    if (tips != nullptr || !make || !ready) return tips;
    // Owned by the window: it goes when the window goes.
    tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    if (tips == nullptr) return nullptr;
    SetPropW(window, kProperty, tips);
    setToolTipFont(window);
    return tips;
}

}  // namespace

// In the program's own face, which has every character of its tips.
void setToolTipFont(HWND window) {
    if (HWND tips = tipsOf(window, false))
        SendMessageW(tips, WM_SETFONT, WPARAM(fontFor(nullptr, formDpi(window))), TRUE);
}

namespace {

TOOLINFOW toolFor(HWND control) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = rootOf(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

void addToolTip(HWND control, const char* text) {
    HWND tips = tipsOf(rootOf(control), true);
    if (tips == nullptr) return;
    std::wstring shown = wide(text);
    TOOLINFOW tool = toolFor(control);
    tool.lpszText = shown.data();  // copied by the tooltip control
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void removeToolTip(HWND control) {
    HWND tips = tipsOf(rootOf(control), false);
    if (tips == nullptr) return;
    TOOLINFOW tool = toolFor(control);
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::string toolTipOf(HWND control) {
    HWND tips = tipsOf(rootOf(control), false);
    if (tips == nullptr) return {};
    wchar_t text[256] = {};
    TOOLINFOW tool = toolFor(control);
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return narrow(text);
}

HWND toolTipsOf(HWND window) {
    return tipsOf(window, false);
}

}  // namespace zolt
