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

std::wstring wide(std::string_view text);
int scaled(int logical);  // logical pixels to the screen's device pixels
std::string narrow(std::wstring_view text);
COLORREF colorRef(Color color);

// The program's fonts as laid out: a family the program carries a stand-in for takes the stand-in.
HFONT fontFor(const FontLayout* font, HWND window);  // null font: the default; cached, never destroyed

// The picture behind a Picture handle: a 32-bit top-down bitmap.
class PictureData {
public:
    PictureData(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
    static Picture share(std::shared_ptr<const PictureData> data) { return Picture(std::move(data)); }
    static const PictureData* of(const Picture& picture) { return picture.data_.get(); }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    HBITMAP bitmap_;
    int width_, height_;
};

// Draws the picture unscaled at (x, y), clipped by the device context.
void drawPicture(HDC dc, const Picture& picture, int x, int y);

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
    std::vector<NativeTimer*> timers;

private:
    Form* form_;
    HWND window_;
    MouseFollower mouse_;
    Picture picture_;
    HBRUSH background_;
};

class NativeAccess {
public:
    static HWND window(const Form& form);
    static HWND window(const Control& control);
    static FormWidget* widget(const Form& form) { return form.widget_; }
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
