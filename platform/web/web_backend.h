#pragma once
// The web back end: the page is the screen. Each window is an element at its place in CSS pixels, its
// controls elements inside it; the browser's pointer, keys, focus and the page's size are reported to the
// layer's core through a small JavaScript library (web_library.js), which also makes what only JavaScript
// can make: event listeners, timeouts, the message box's wait. Internal to the layer.

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zolt {

using emscripten::val;

// The elements the page's events come from, by number: a window's or a control's, with what it reports to.
int registerElement(Form& form, Control* control);
void unregisterElement(int number);

// A picture: the address of its file beside the page, and the scale it was drawn for.
class WebPicture final : public NativePicture {
public:
    WebPicture(std::string address, int scale) : address(std::move(address)), scale(scale) {}
    std::string address;
    int scale;
};

class WebControl final : public NativeControl {
public:
    WebControl(Control& control, val window);
    ~WebControl() override;
    void refresh() override;
    void setFocus() override;
    bool hasFocus() const override;
    void accessibleChanged(AccessibleChange change) override;
    val element() const { return element_; }

private:
    void showPicture();

    Control& control_;
    val element_;
    val image_ = val::null();  // a picture box's picture
    val live_ = val::null();   // the display's announcements
    int number_;
};

class WebWindow final : public NativeWindow {
public:
    explicit WebWindow(Form& form);
    ~WebWindow() override;

    PixelRect availableArea(const PixelRect& wanted) const override;
    void setGeometry(const PixelRect& place) override;
    bool move(int x, int y) override;
    void resize(int width, int height) override;
    void show() override;
    std::unique_ptr<NativeControl> createControl(Control& control) override;

    val element() const { return element_; }

private:
    val element_;
    int number_;
};

// A picture box's or a window's picture: its file, and on scaled screens the one drawn at twice the size.
void showPictureIn(val image, const Picture& picture);
// The CSS of a layout's font.
void applyFont(val element, const FontLayout* font);
std::string cssColour(Color colour);

// A screen reader's default action on the element of that number, as the core does it.
void defaultActionOn(int number);

// The program has ended: the page says so and offers to start it again.
void endPage(const char* line);

}  // namespace zolt
