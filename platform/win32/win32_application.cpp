// The program on Windows: COM for the imaging component, the event loop, and the layer's own messages,
// which a hidden message-only window receives so that they arrive inside a message box's loop too.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <objbase.h>

#include <cstdio>

namespace zolt {

namespace {

constexpr wchar_t kMessagesClass[] = L"ZoltMessages";
constexpr UINT kRunLater = WM_APP;

LRESULT CALLBACK messagesProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunLater) return DefWindowProcW(handle, message, wParam, lParam);
    runWaiting();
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

void wakeSoon() {
    PostMessageW(messagesWindow(), kRunLater, 0, 0);
}

}  // namespace zolt
