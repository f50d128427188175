#pragma once
// The Win32 windows behind a window and its controls. Internal to the layer.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace zolt {

struct Resources;

std::wstring wide(std::string_view text);
std::string narrow(std::wstring_view text);
COLORREF colorRef(Color color);
COLORREF fieldBack(const ControlLayout& layout);  // a text box's background, from its layout

// The resources the program installed; null before.
const Resources* installedResources();

// Dots per inch: 96 are one logical pixel to the device pixel. Each window has its monitor's; a window's
// controls have their window's.
int systemDpi();
int dpiOf(HWND window);
int formDpi(HWND window);  // the dots per inch of the program's window that is or holds this one
inline int scaled(int logical, int dpi) { return MulDiv(logical, dpi, 96); }

// The program's fonts as laid out: a family the program carries a stand-in for takes the stand-in.
// Null font: the default. A caption (a label's) below 16 device pixels is drawn without smoothing.
// Cached, never destroyed.
HFONT fontFor(const FontLayout* font, int dpi, bool caption = false);

struct Bitmap {
    HBITMAP handle = nullptr;  // 32-bit, top-down
    int width = 0, height = 0;
};

// The picture behind a Picture handle, and the same drawn at twice the size when the program has it,
// decoded when a screen first needs it.
class PictureData {
public:
    PictureData(std::string path, Bitmap plain) : path_(std::move(path)), plain_(plain) {}
    static Picture share(std::shared_ptr<const PictureData> data) { return Picture(std::move(data)); }
    static const PictureData* of(const Picture& picture) { return picture.data_.get(); }
    const Bitmap& plain() const { return plain_; }
    const Bitmap& sharp() const;  // the plain bitmap when there is no sharp one

private:
    std::string path_;
    Bitmap plain_;
    mutable Bitmap sharp_;
    mutable bool sharpLooked_ = false;
};

// Draws the picture at (x, y) in its logical size for the dots per inch, from the sharp bitmap on scaled
// screens; clipped by the device context.
void drawPicture(HDC dc, const Picture& picture, int x, int y, int dpi);

// The layer's own message after the handler that unloaded the last window: true when it was that message.
bool lastWindowCheckMessage(const MSG& message);

// Follows one window's mouse messages: capture by the window that took the press, positions in twips from
// where the window stands now, Click after a left release over it.
class MouseFollower {
public:
    MouseFollower(HWND window, MouseTarget& target) : window_(window), target_(&target) {}
    ~MouseFollower() { *alive_ = false; }
    MouseFollower(const MouseFollower&) = delete;
    MouseFollower& operator=(const MouseFollower&) = delete;
    void detach() { target_ = nullptr; }
    // True when the message was a mouse message. A handler may unload the window and with it this object.
    bool handle(UINT message, WPARAM wParam);

private:
    MouseArgs argsFor(WPARAM wParam, int buttons) const;
    HWND window_;
    MouseTarget* target_;
    int down_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A control's tip, shown when the pointer rests over it; taken away before the control goes.
void addToolTip(HWND control, const char* text);
void removeToolTip(HWND control);
std::string toolTipOf(HWND control);  // empty when it has none
HWND toolTipsOf(HWND window);         // the window's tooltip control; null before its first tip
void setToolTipFont(HWND window);     // after the window's dots per inch changed

// The display field measures its frame anew: after its font or its scale changed.
void reframe(HWND field);

// Where a control stands in its window, in device pixels.
RECT placeOf(const ControlLayout& layout, int dpi);

class NativeControl {
public:
    NativeControl(Control& control, HWND window);
    ~NativeControl();
    void detach();
    HWND window() const { return window_; }
    Control& control() const { return control_; }
    MouseFollower& mouse() { return mouse_; }
    WNDPROC editProc = nullptr;  // the edit control's own procedure, for the text box
    bool detached = false;

private:
    Control& control_;
    HWND window_;
    MouseFollower mouse_;
};

class NativeTimer {
public:
    NativeTimer(Timer& timer, HWND window, UINT_PTR id) : timer_(timer), window_(window), id_(id) {}
    void start(int milliseconds) { SetTimer(window_, id_, UINT(milliseconds), nullptr); running_ = true; }
    void stop() {
        KillTimer(window_, id_);
        running_ = false;
    }
    bool isActive() const { return running_; }
    Timer& timer() const { return timer_; }
    UINT_PTR id() const { return id_; }

private:
    Timer& timer_;
    HWND window_;
    UINT_PTR id_;
    bool running_ = false;
};

// A window's top-level Win32 window.
class FormWidget {
public:
    explicit FormWidget(Form& form);
    ~FormWidget();
    HWND window() const { return window_; }
    Form* form() const { return form_; }
    void detach() {
        form_ = nullptr;
        mouse_.detach();
    }
    MouseFollower& mouse() { return mouse_; }
    const Picture& picture() const { return picture_; }
    HBRUSH background() const { return background_; }
    int dpi() const { return dpi_; }
    HBRUSH fieldBrush(COLORREF colour);  // the display field's background, kept with the window
    // Moved to a screen of other dots per inch: the controls, their fonts and the pictures follow.
    void setDpi(int dpi);
    std::vector<NativeTimer*> timers;
    HWND focus = nullptr;  // the control that had the focus when the window was last left

private:
    Form* form_;
    HWND window_;
    int dpi_;
    MouseFollower mouse_;
    Picture picture_;
    HBRUSH background_;
    HBRUSH fieldBrush_ = nullptr;
    COLORREF fieldColour_ = 0;
};

class NativeAccess {
public:
    static HWND window(const Form& form);
    static HWND window(const Control& control);
    static FormWidget* widget(const Form& form) { return form.widget_; }
    static TextBox* firstTabStop(const Form& form) { return form.firstTabStop(); }
    static NativeControl* native(const Control& control) { return control.native_.get(); }
    static void reset(Control& control) { control.reset(); }
    static void attach(Control& control, std::unique_ptr<NativeControl> native) { control.native_ = std::move(native); }
    static std::unique_ptr<NativeControl>& nativeOf(Control& control) { return control.native_; }
    static NativeTimer*& timerOf(Timer& timer) { return timer.timer_; }
    static int& intervalOf(Timer& timer) { return timer.interval_; }
    static void restart(Timer& timer) { timer.restart(); }
    static FormWidget*& widgetOf(Form& form) { return form.widget_; }
    static const std::vector<std::unique_ptr<Control>>& controls(const Form& form) { return form.controls_; }
    static const std::vector<std::unique_ptr<Timer>>& timers(const Form& form) { return form.timers_; }
    static float& leftOf(Form& form) { return form.left_; }
    static float& topOf(Form& form) { return form.top_; }
};

}  // namespace zolt
