#pragma once
// The Win32 back end: the windows behind a window and its controls, what they report to the layer's core,
// and the system's services they draw on. Internal to the layer.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/picture.h"
#include "platform/window_state.h"

struct IAccessible;

namespace zolt {

// Text: the layer's UTF-8 and the system's UTF-16.
std::wstring wide(std::string_view text);
std::string narrow(std::wstring_view text);
COLORREF colorRef(Color color);

// The bytes of the program's resource at a path, as the build numbered it in the installed set or in the
// set given; empty when there is none.
std::span<const unsigned char> resourceBytes(std::string_view path);
std::span<const unsigned char> resourceBytes(const Resources& resources, std::string_view path);
// The icon of an .ico resource, its image nearest to the size; null when there is none.
HICON iconFromResource(const char* path, int size);

// Dots per inch: 96 are one logical pixel to the device pixel. Each window has its monitor's; a window's
// controls have their window's.
int dpiOf(HWND window);
int formDpi(HWND window);  // the dots per inch of the program's window that is or holds this one
inline int scaled(int logical, int dpi) {
    return MulDiv(logical, dpi, 96);
}
inline int unscaled(int device, int dpi) {
    return MulDiv(device, 96, dpi);
}

// The program's fonts as laid out: a family the program carries a stand-in for takes the stand-in. Null
// font: the default. A caption (a label's) below 16 device pixels is drawn without smoothing. Cached, never
// destroyed.
HFONT fontFor(const FontLayout* font, int dpi, bool caption = false);

struct Bitmap {
    HBITMAP handle = nullptr;  // 32-bit, top-down
    int width = 0, height = 0;
};

class Win32Picture final : public NativePicture {
public:
    Win32Picture(Bitmap decoded, int drawnFor) : bitmap(decoded), scale(drawnFor) {}
    ~Win32Picture() override { DeleteObject(bitmap.handle); }
    Win32Picture(const Win32Picture&) = delete;
    Win32Picture& operator=(const Win32Picture&) = delete;
    Bitmap bitmap;
    int scale;  // device pixels to the logical pixel it was drawn for
};

// Draws the picture at (x, y) in its logical size for the dots per inch, from the one drawn at twice the
// size on scaled screens; clipped by the device context.
void drawPicture(HDC dc, const Picture& picture, int x, int y, int dpi);
// Windows' imaging component, made with the first picture; released before COM ends.
void releaseImaging();

// A flat black line inside the box, `width` device pixels wide (one logical pixel).
void drawFlatBorder(HDC dc, const RECT& box, int width);

// A mouse message of a window or control, reported to its target with the position measured from where
// the window stands now; the pointer held by the window that took the press, and its loss (the capture
// taken by another window, a mode cancelled) reported as such.
enum class MouseReport { NotMouse, Reported, Unloaded };
MouseReport reportMouse(HWND window, MouseTarget& target, UINT message, WPARAM wParam, LPARAM lParam);
// The window was deactivated: a press under way on it ends, and its capture is given up.
void endPressOf(HWND window);
// The window or control goes: the capture it held goes with it.
void forgetCapture(HWND window);

class Win32Window;

class Win32Control final : public NativeControl {
public:
    Win32Control(Control& control, Win32Window& window);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;
    void refresh() override;
    void setFocus() override;
    bool hasFocus() const override;
    void accessibleChanged(AccessibleChange change) override;

    HWND handle() const { return handle_; }
    Control& control() const { return control_; }
    Win32Window& window() const { return window_; }
    // Where the control stands in its window, in device pixels; after a change of scale.
    void placeAt(int dpi);

    bool keypadDecimal = false;  // the display field: its last key down was the keypad's decimal key
    bool writing = false;        // the display field: its box's text is being written

private:
    Control& control_;
    Win32Window& window_;
    HWND handle_;
};

// The display field: a read-only edit control whose typed characters go to its box.
HWND createDisplayField(Win32Control& control, HWND parent, const RECT& place);
void reframeDisplayField(HWND field);  // after its font or its scale changed
void endDisplayField(HWND field);

// A control's tip, on the window's tooltip control; taken away before the control goes.
void addToolTip(Win32Window& window, HWND control, const char* text);
void removeToolTip(Win32Window& window, HWND control);
std::string toolTipOf(const Win32Window& window, HWND control);  // empty when it has none
void setToolTipFont(Win32Window& window);                        // after the window's scale changed

// MSAA's IAccessible, defined by the program (mingw-w64's import library gives a thunk for oleacc's own).
extern const IID kIAccessible;

// The window's accessible object, served to screen readers from its top-level window (OBJID_CLIENT), made
// on the first question; ended with the window. A control's number among its window's accessible children.
LRESULT answerAccessibility(Win32Window& window, WPARAM flags, LPARAM object, IAccessible*& served);
void endAccessibility(IAccessible*& served);
long accessibleChildOf(const Control& control);

class Win32Window final : public NativeWindow {
public:
    explicit Win32Window(Form& form);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    PixelRect availableArea(const PixelRect& wanted) const override;
    void setGeometry(const PixelRect& place) override;
    bool move(int x, int y) override;
    void resize(int width, int height) override;
    void show() override;
    std::unique_ptr<NativeControl> createControl(Control& control) override;

    HWND handle() const { return handle_; }
    Form& form() const { return form_; }
    int dpi() const { return dpi_; }
    // Moved to a screen of other dots per inch: the controls, their fonts and the pictures follow.
    void setDpi(int dpi);
    const Picture& picture() const { return picture_; }
    HBRUSH background() const { return background_; }
    HBRUSH fieldBrush(COLORREF colour);  // the display field's background, kept with the window
    HWND tips = nullptr;                 // the window's tooltip control, made with its first tip
    IAccessible* accessible = nullptr;   // what screen readers were given

private:
    Form& form_;
    HWND handle_;
    int dpi_;
    Picture picture_;
    HBRUSH background_;
    HICON icons_[2] = {};
    HBRUSH fieldBrush_ = nullptr;
    COLORREF fieldColour_ = 0;
};

// The Win32 window of a program's window, or of the window that holds a control; null for none.
Win32Window* windowOf(HWND handle);

}  // namespace zolt
