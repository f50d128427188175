/*
 * Turns picture paths into bitmaps decoded from the program's RCDATA resources, keeping each
 * path's result for the whole run. Picture::fromResource decodes the plain bitmap on first
 * request, and PictureData::sharp decodes the double-size one only when a scaled screen first
 * draws it. drawPicture picks one of the two by dots per inch and copies or stretches it to the
 * picture's logical size.
 */
#include "platform/picture.h"

#include "platform/win32/native.h"  // windows.h before the other system headers

#include <wincodec.h>

#include <map>
#include <string>

#include "platform/application.h"
#include "platform/win32/resources.h"

namespace zolt {

std::span<const unsigned char> resourceBytes(std::string_view path) {
    // A linear search over the resource table; a path not listed gives no bytes.
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        if (path != kResourceTable[i].path) continue;
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kResourceTable[i].id), MAKEINTRESOURCEW(10));  // RT_RCDATA
        if (found == nullptr) return {};
        HGLOBAL loaded = LoadResource(module, found);
        // The bytes point into the loaded module, so they stay valid as long as the program runs.
        return {static_cast<const unsigned char*>(LockResource(loaded)), SizeofResource(module, found)};
    }
    return {};
}

namespace {

template <typename T>
struct Released {
    // Holds one COM reference and releases it when the holder goes out of scope; operator& hands
    // out the slot for out parameters, so the raw pointer is passed as .p.
    T* p = nullptr;
    ~Released() {
        if (p != nullptr) p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

// Decodes with Windows' own imaging component into a 32-bit top-down bitmap; none when it cannot.
Bitmap decode(std::span<const unsigned char> bytes) {
    if (bytes.empty()) return {};
    // Initialised once, on the thread that first decodes; a failure here shows up as the factory
    // not being made.
    static const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)comReady;
    Released<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return {};
    Released<IWICStream> stream;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()))))
        return {};
    Released<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
        return {};
    Released<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return {};
    Released<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    UINT width = 0, height = 0;
    converter->GetSize(&width, &height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = LONG(width);
    // A negative height makes the section top-down, matching the row order CopyPixels writes.
    info.bmiHeader.biHeight = -LONG(height);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) return {};
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels)))) {
        // The bitmap is given back on failure, so nothing leaks and the caller gets an empty
        // Bitmap.
        DeleteObject(bitmap);
        return {};
    }
    return Bitmap{bitmap, int(width), int(height)};
}

// The same picture at twice the size: the path under the sharp pictures' folder.
std::string sharpPath(const std::string& path) {
    const Resources* resources = installedResources();
    if (resources == nullptr || resources->pictures == nullptr || resources->sharpPictures == nullptr) return {};
    const std::string_view folder = resources->pictures;
    // A path outside the pictures folder has no sharp counterpart; e.g. with folders pics/ and
    // pics2x/, pics/logo.png becomes pics2x/logo.png.
    if (!path.starts_with(folder)) return {};
    return resources->sharpPictures + path.substr(folder.size());
}

}  // namespace

Picture Picture::fromResource(const char* path) {
    if (path == nullptr) return {};
    // Never destroyed: the bitmaps live as long as the program.
    static auto& decoded = *new std::map<std::string, std::shared_ptr<const PictureData>>;
    auto it = decoded.find(path);
    if (it == decoded.end()) {
        const Bitmap plain = decode(resourceBytes(path));
        // A failed decode is kept as null, so the same path is not decoded again and gives a
        // Picture that draws nothing.
        it = decoded.emplace(path, plain.handle ? std::make_shared<const PictureData>(path, plain) : nullptr).first;
    }
    return PictureData::share(it->second);
}

const Bitmap& PictureData::sharp() const {
    // Looked up once whatever the result; a missing sharp picture is not looked for again.
    if (!sharpLooked_) {
        sharpLooked_ = true;
        sharp_ = decode(resourceBytes(sharpPath(path_)));
    }
    return sharp_.handle != nullptr ? sharp_ : plain_;
}

void drawPicture(HDC dc, const Picture& picture, int x, int y, int dpi) {
    const PictureData* data = PictureData::of(picture);
    if (data == nullptr) return;
    // Above 96 dots per inch the sharp bitmap is used, which is the plain one when no sharp one
    // exists.
    const Bitmap& bitmap = dpi > 96 ? data->sharp() : data->plain();
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap.handle);
    // The drawn size comes from the plain bitmap: 100 by 50 at 192 dpi is 200 by 100, so a 200 by
    // 100 sharp bitmap is copied as is, while at 144 dpi it is stretched to 150 by 75.
    const int w = scaled(data->plain().width, dpi), h = scaled(data->plain().height, dpi);
    if (w == bitmap.width && h == bitmap.height) {
        BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE stretching needs the brush origin set after the mode is chosen.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, w, h, source, 0, 0, bitmap.width, bitmap.height, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace zolt
