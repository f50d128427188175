#pragma once
// The pictures only the page loads are lossless WebP, which Qt reads only through a plugin these tests do
// without: the header is read here, and the pixels come from the system's WebP library where it is
// installed (libwebp7, which the Wayland compositor of the tests brings).

#include <QByteArray>
#include <QImage>
#include <QLibrary>
#include <QSize>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace zolt::testing {

struct WebpHeader {
    QSize size;  // invalid when the bytes are not a whole lossless WebP image in the simple format
    bool alpha = false;
};

// A RIFF container over the whole file, holding one VP8L chunk: its signature byte, then 14 bits of width
// less one, 14 of height less one, the alpha hint and a 3-bit version that must be 0.
inline WebpHeader webpHeader(const QByteArray& bytes) {
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 25 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WEBPVP8L") return {};
    const qsizetype length = u32(16);
    if (u32(4) != bytes.size() - 8 || 20 + length + (length & 1) != bytes.size()) return {};
    const quint32 bits = u32(21);
    if (static_cast<quint8>(bytes[20]) != 0x2F || bits >> 29 != 0) return {};
    return {QSize(static_cast<int>(bits & 0x3FFF) + 1, static_cast<int>(bits >> 14 & 0x3FFF) + 1),
            (bits >> 28 & 1) != 0};
}

class WebpDecoder {
public:
    WebpDecoder() : library_("webp", 7) {
        getInfo_ = reinterpret_cast<GetInfo>(library_.resolve("WebPGetInfo"));
        decodeInto_ = reinterpret_cast<DecodeInto>(library_.resolve("WebPDecodeRGBAInto"));
    }
    bool loaded() const { return getInfo_ != nullptr && decodeInto_ != nullptr; }
    // A null image when the bytes do not decode.
    QImage decode(const QByteArray& bytes) const {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const auto length = static_cast<std::size_t>(bytes.size());
        int width = 0, height = 0;
        if (getInfo_(data, length, &width, &height) == 0) return {};
        QImage image(width, height, QImage::Format_RGBA8888);
        const auto stride = static_cast<int>(image.bytesPerLine());
        if (decodeInto_(data, length, image.bits(), static_cast<std::size_t>(image.sizeInBytes()), stride) ==
            nullptr)
            return {};
        return image;
    }

private:
    using GetInfo = int (*)(const std::uint8_t*, std::size_t, int*, int*);
    using DecodeInto = std::uint8_t* (*)(const std::uint8_t*, std::size_t, std::uint8_t*, std::size_t, int);
    QLibrary library_;
    GetInfo getInfo_ = nullptr;
    DecodeInto decodeInto_ = nullptr;
};

}  // namespace zolt::testing
