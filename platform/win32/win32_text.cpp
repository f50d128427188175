// The layer's texts are UTF-8; the system's are UTF-16.

#include "platform/win32/win32_backend.h"

namespace zolt {

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    // With no buffer the call only counts the UTF-16 units needed, which the second call then
    // fills; the emoji U+1F600, four UTF-8 bytes, counts 2.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

std::string narrow(std::wstring_view text) {
    if (text.empty()) return {};
    // Counted first, then written, as in wide; empty text returns early in both.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

COLORREF colorRef(Color color) {
    // RGB puts red in the low byte: red 255 alone gives 0x0000FF.
    return RGB(color.red, color.green, color.blue);
}

}  // namespace zolt
