#pragma once
// The web back end: the page is the screen. Each window is an element at its place, its controls elements
// inside it; the browser's pointer, keys, focus and the page's size are reported to the layer's core through
// a small JavaScript library (web_library.js), which also makes what only JavaScript can make: event
// listeners, timeouts, the message box's wait. On a desktop's page a window stands at its own size, one CSS
// pixel to the program's pixel; on a touch screen, or where it does not fit, it is shown larger or smaller
// (its scale), and the program still works in its own pixels. Internal to the layer.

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

class WebWindow;

class WebControl final : public NativeControl {
public:
    WebControl(Control& control, WebWindow& window);
    ~WebControl() override;
    void refresh() override;
    void setFocus() override;
    bool hasFocus() const override;
    void accessibleChanged(AccessibleChange change) override;
    val element() const { return element_; }
    // A picture box's picture again, from the set its window's scale needs now.
    void showPicture();

private:
    Control& control_;
    WebWindow& window_;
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
    bool keepsOnScreen() const override;
    void screenChanged() override;
    std::unique_ptr<NativeControl> createControl(Control& control) override;

    val element() const { return element_; }
    // CSS pixels to the program's pixel, and device pixels to the program's pixel.
    double scale() const { return scale_; }
    double devicePixels() const { return devicePixels_; }

private:
    // The scale the page gives the window now.
    void takeScale();
    void applyPlace();

    Form& form_;
    val element_;
    val background_ = val::null();
    int number_;
    double scale_ = 1;
    double devicePixels_ = 1;
    PixelRect place_;  // in the program's pixels
};

// The page where windows may stand, in CSS pixels: what the browser shows of it, a notch's safe areas left
// out; whether the pointer is a finger; the device pixels to the CSS pixel.
struct PageArea {
    double left, top, width, height;
    bool touch;
    double devicePixelRatio;
};
PageArea pageArea();

// A picture box's or a window's picture: its file from the set drawn at least as fine as the screen's
// device pixels to the program's pixel, where the program has one.
void showPictureIn(val image, const Picture& picture, double devicePixels);
// The CSS of a layout's font.
void applyFont(val element, const FontLayout* font);
std::string cssColour(Color colour);

// A screen reader's default action on the element of that number, as the core does it.
void defaultActionOn(int number);

// The program has ended: the page says so and offers to start it again.
void endPage(const char* line);

}  // namespace zolt
