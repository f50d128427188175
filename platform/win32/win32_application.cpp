// The program on Windows: COM for the imaging component, the event loop, the clock, and the program's one
// wake-up, which a hidden message-only window receives so that it arrives inside a message box's loop too.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <objbase.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/input_calls.h"

namespace zolt {

namespace {

constexpr wchar_t kMessagesClass[] = L"ZoltMessages";
constexpr UINT kWakeSoon = WM_APP;
constexpr UINT_PTR kWakeTimer = 1;

LRESULT CALLBACK messagesProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kWakeTimer) {
        KillTimer(handle, kWakeTimer);  // one wake-up: the core asks for the next
        inputWake();
        return 0;
    }
    if (message != kWakeSoon) return DefWindowProcW(handle, message, wParam, lParam);
    inputWake();
    return 0;
}

HWND messagesWindow() {
    static const HWND window = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof kind;
        kind.lpfnWndProc = messagesProc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.lpszClassName = kMessagesClass;
        RegisterClassExW(&kind);
        return CreateWindowExW(0, kMessagesClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

class Win32Application final : public NativeApplication {
public:
    // COM on the window thread, for Windows' imaging component; it ends with the application.
    Win32Application() : com_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {
        if (FAILED(com_))
            std::fprintf(stderr, "COM did not start (0x%08lX): no pictures\n",
                         static_cast<unsigned long>(com_));
        messagesWindow();
    }
    ~Win32Application() override {
        releaseImaging();
        if (SUCCEEDED(com_)) CoUninitialize();
    }
    Win32Application(const Win32Application&) = delete;
    Win32Application& operator=(const Win32Application&) = delete;

    int run() override {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return int(message.wParam);
    }

private:
    HRESULT com_;
};

}  // namespace

std::unique_ptr<NativeApplication> createNativeApplication(int&, char**, const char*) {
    return std::make_unique<Win32Application>();
}

double nativeNow() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A window timer, whole milliseconds rounded up so that the wake-up never comes before the timer is due;
// none to wait for: a posted wake-up, as soon as the current message is handled.
void nativeWakeAfter(double milliseconds) {
    HWND window = messagesWindow();
    KillTimer(window, kWakeTimer);
    if (milliseconds < 0) return;
    const double whole = std::ceil(milliseconds);
    if (whole <= 0)
        PostMessageW(window, kWakeSoon, 0, 0);
    else
        SetTimer(window, kWakeTimer, whole < double(USER_TIMER_MAXIMUM) ? UINT(whole) : USER_TIMER_MAXIMUM,
                 nullptr);
}

void nativeWakeSoon() {
    PostMessageW(messagesWindow(), kWakeSoon, 0, 0);
}

}  // namespace zolt
