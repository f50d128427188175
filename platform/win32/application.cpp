#include "platform/application.h"

#include <map>
#include <string>

#include "platform/win32/native.h"
#include "platform/win32/resources.h"

namespace zolt {


std::wstring wide(std::string_view text) {
    // Returned early because a zero-length conversion reports failure rather than an empty result.
    if (text.empty()) return {};
    // The first call only measures; for example, "é" is two UTF-8 bytes and measures one UTF-16
    // unit.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

std::string narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

COLORREF colorRef(Color color) {
    return RGB(color.red, color.green, color.blue);
}

namespace {

const Resources* installed = nullptr;

// Returns the bundled family that stands for the requested one, or the request unchanged when
// nothing is installed or nothing matches.
std::string standIn(const char* family) {
    if (installed != nullptr) {
        for (const BundledFont& font : installed->fonts) {
            if (std::string_view(family) == font.standsFor) return font.family;
        }
    }
    return family;
}

}  // namespace

const Resources* installedResources() {
    return installed;
}

HFONT fontFor(const FontLayout* layout, int dpi, bool caption) {
    const std::string family = standIn(layout != nullptr ? layout->family
                                                         : (installed != nullptr ? installed->defaultFamily : "Tahoma"));
    const double points = layout != nullptr ? layout->points : (installed != nullptr ? installed->defaultPoints : 9);
    const int weight = layout != nullptr ? layout->weight : FW_NORMAL;
    const bool italic = layout != nullptr && layout->italic, underline = layout != nullptr && layout->underline;
    // Points are rounded to tenths and turned into a negative height, which asks for the character
    // height in pixels. For example, 9 points at 96 dpi gives int(90.5) = 90, then 90*96/720 = 12,
    // so -12.
    const int height = -MulDiv(int(points * 10 + 0.5), dpi, 720);
    // Small captions are drawn crisp: the Song face's thin strokes keep their colour.
    const bool crisp = caption && height > -16;
    const std::string key = family + '|' + std::to_string(height) + '|' + std::to_string(weight) + (italic ? "i" : "") +
                            (underline ? "u" : "") + (crisp ? "c" : "");
    // Handles are shared by every caller and kept for the life of the process, so a returned font
    // must not be deleted.
    static auto& fonts = *new std::map<std::string, HFONT>;
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        const DWORD quality = crisp ? NONANTIALIASED_QUALITY : CLEARTYPE_QUALITY;
        HFONT font = CreateFontW(height, 0, 0, 0, weight, italic, underline, FALSE, DEFAULT_CHARSET,
                                 OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH, wide(family).c_str());
        it = fonts.emplace(key, font).first;
    }
    return it->second;
}

bool installResources(const Resources& resources) {
    // The fonts are added once, from the first call's set; later calls only change which set is
    // installed and return the first result.
    static const bool all = [&resources] {
        bool every = true;
        for (const BundledFont& font : resources.fonts) {
            const auto bytes = resourceBytes(font.resource);
            DWORD count = 0;
            // The fonts are private to this process. One empty or refused resource makes the
            // result false, but the others are still added.
            if (bytes.empty() || AddFontMemResourceEx(const_cast<unsigned char*>(bytes.data()), DWORD(bytes.size()),
                                                      nullptr, &count) == nullptr)
                every = false;
        }
        return every;
    }();
    installed = &resources;
    return all;
}

class NativeApplication {};

namespace {

// Each window takes its monitor's scale, and follows when moved to another (Windows 10 1703 on); older
// systems scale every window by the system's.
void becomeDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext");
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(found));
    const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
    // The function is looked up at run time, so the program still loads where user32 lacks it.
    // When it is missing or refuses, the process falls back to system-wide awareness.
    if (setContext == nullptr || !setContext(perMonitorV2)) SetProcessDPIAware();
}

}  // namespace

Application::Application(int&, char**, const char*, const Resources& resources) {
    // Awareness comes before the fonts and before any window is created.
    becomeDpiAware();
    installResources(resources);
}

Application::~Application() = default;

int Application::run() {
    MSG message;
    // The loop ends on the quit message (result 0) and on an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message this check claims is neither translated nor dispatched.
        if (lastWindowCheckMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // On quit, this is the exit code the quit message carried.
    return int(message.wParam);
}

}  // namespace zolt
