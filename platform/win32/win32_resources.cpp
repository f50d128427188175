// The program's files as the build put them into the executable: RCDATA resources numbered by the table
// that the installed resources carry, found by the paths the layouts name them with.

#include <cstdint>
#include <cstring>

#include "platform/application.h"
#include "platform/win32/win32_backend.h"

namespace zolt {

std::span<const unsigned char> resourceBytes(std::string_view path) {
    const Resources* resources = installedResources();
    return resources != nullptr ? resourceBytes(*resources, path) : std::span<const unsigned char>{};
}

std::span<const unsigned char> resourceBytes(const Resources& resources, std::string_view path) {
    if (resources.numbered == nullptr) return {};
    for (const NumberedResource& entry : *resources.numbered) {
        if (path != entry.path) continue;
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC found =
            FindResourceW(module, MAKEINTRESOURCEW(entry.number), MAKEINTRESOURCEW(10));  // RT_RCDATA
        if (found == nullptr) return {};
        HGLOBAL loaded = LoadResource(module, found);
        return {static_cast<const unsigned char*>(LockResource(loaded)), SizeofResource(module, found)};
    }
    return {};
}

namespace {

template <typename T>
T read(std::span<const unsigned char> bytes, std::size_t at) {
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

}  // namespace

// An .ico file: a directory of images (16 bytes each, after 6), each an icon resource's bits or a PNG.
HICON iconFromResource(const char* path, int size) {
    if (path == nullptr) return nullptr;
    const std::span<const unsigned char> bytes = resourceBytes(path);
    const auto count = read<std::uint16_t>(bytes, 4);
    if (bytes.size() < 6 || read<std::uint16_t>(bytes, 2) != 1) return nullptr;
    std::size_t best = 0;
    int bestWidth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = read<std::uint8_t>(bytes, entry) == 0 ? 256 : read<std::uint8_t>(bytes, entry);
        // The smallest image as large as the size, or else the largest.
        const bool better = bestWidth == 0 || (width >= size && (bestWidth < size || width < bestWidth)) ||
                            (bestWidth < size && width > bestWidth);
        if (better) {
            best = entry;
            bestWidth = width;
        }
    }
    if (bestWidth == 0) return nullptr;
    const auto length = read<std::uint32_t>(bytes, best + 8);
    const auto offset = read<std::uint32_t>(bytes, best + 12);
    if (std::size_t(offset) + length > bytes.size()) return nullptr;
    return CreateIconFromResourceEx(const_cast<unsigned char*>(bytes.data() + offset), length, TRUE,
                                    0x00030000, size, size, LR_DEFAULTCOLOR);
}

}  // namespace zolt
