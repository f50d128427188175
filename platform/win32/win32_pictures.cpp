// The program's pictures, decoded from its JPEG resources by Windows' imaging component into bitmaps, and
// drawn at the scale of their window's screen.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <wincodec.h>
#include <wrl/client.h>

#include "platform/picture_data.h"

namespace zolt {

using Microsoft::WRL::ComPtr;

namespace {

// One factory for every picture, made on the window thread, which the application set up for COM.
ComPtr<IWICImagingFactory>& factory() {
    static ComPtr<IWICImagingFactory> made;
    if (made == nullptr)
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
    return made;
}

// Decodes into a 32-bit top-down bitmap; none when it cannot.
Bitmap decode(std::span<const unsigned char> bytes) {
    IWICImagingFactory* imaging = factory().Get();
    if (bytes.empty() || imaging == nullptr) return {};
    ComPtr<IWICStream> stream;
    if (FAILED(imaging->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()))))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(imaging->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                &decoder)))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return {};
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(imaging->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom)))
        return {};
    UINT width = 0, height = 0;
    converter->GetSize(&width, &height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = LONG(width);
    info.bmiHeader.biHeight = -LONG(height);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) return {};
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels)))) {
        DeleteObject(bitmap);
        return {};
    }
    return Bitmap{bitmap, int(width), int(height)};
}

}  // namespace

void releaseImaging() {
    factory().Reset();
}

std::unique_ptr<NativePicture> decodePicture(std::string_view path, int scale) {
    const Bitmap bitmap = decode(resourceBytes(path));
    if (bitmap.handle == nullptr) return nullptr;
    return std::make_unique<Win32Picture>(bitmap, scale);
}

void drawPicture(HDC dc, const Picture& picture, int x, int y, int dpi) {
    if (picture.data() == nullptr) return;
    // At the plain picture's size in logical pixels, from the sharp one on a scaled screen.
    const Bitmap& plain = static_cast<const Win32Picture&>(picture.data()->plain()).bitmap;
    const Bitmap& bitmap = static_cast<const Win32Picture&>(picture.data()->forScale(dpi / 96.0)).bitmap;
    const int w = scaled(plain.width, dpi), h = scaled(plain.height, dpi);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap.handle);
    if (w == bitmap.width && h == bitmap.height) {
        BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, w, h, source, 0, 0, bitmap.width, bitmap.height, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace zolt
