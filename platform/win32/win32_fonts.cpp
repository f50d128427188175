// The program's own fonts, registered from its resources for the program alone, and the fonts of its
// controls as laid out.

#include <map>
#include <string>

#include "platform/application.h"
#include "platform/win32/win32_backend.h"

namespace zolt {

HFONT fontFor(const FontLayout* layout, int dpi, bool caption) {
    const Resources* resources = installedResources();
    const std::string family = resources != nullptr ? familyFor(layout != nullptr ? layout->family : nullptr)
                                                    : (layout != nullptr ? layout->family : "Tahoma");
    const double points =
        layout != nullptr ? layout->points : (resources != nullptr ? resources->defaultPoints : 9);
    const int weight = layout != nullptr ? layout->weight : FW_NORMAL;
    const bool italic = layout != nullptr && layout->italic,
               underline = layout != nullptr && layout->underline;
    const int height = -MulDiv(int(points * 10 + 0.5), dpi, 720);
    // Small captions are drawn crisp: the Song face's thin strokes keep their colour.
    const bool crisp = caption && height > -16;
    const std::string key = family + '|' + std::to_string(height) + '|' + std::to_string(weight) +
                            (italic ? "i" : "") + (underline ? "u" : "") + (crisp ? "c" : "");
    static auto& fonts = *new std::map<std::string, HFONT>;
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        const DWORD quality = crisp ? NONANTIALIASED_QUALITY : CLEARTYPE_QUALITY;
        HFONT font =
            CreateFontW(height, 0, 0, 0, weight, italic, underline, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                        CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH, wide(family).c_str());
        it = fonts.emplace(key, font).first;
    }
    return it->second;
}

// Each set's fonts, from the set's own resources, for the program alone.
bool useResources(const Resources& resources) {
    bool all = true;
    for (const BundledFont& font : resources.fonts) {
        const auto bytes = resourceBytes(resources, font.resource);
        DWORD count = 0;
        if (bytes.empty() || AddFontMemResourceEx(const_cast<unsigned char*>(bytes.data()),
                                                  DWORD(bytes.size()), nullptr, &count) == nullptr)
            all = false;
    }
    return all;
}

}  // namespace zolt
