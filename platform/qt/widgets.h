#pragma once
// The Qt widgets behind a window and its controls. Internal to the layer.

#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace zolt {

// Turns Qt's mouse events on one widget into the handlers of its window or control: positions in twips
// computed when the event is handled, a double click taken as a press, Click after a release over the
// widget that took the press. The events stop here, so a press on a control never reaches the window.
class MouseRouter final : public QObject {
public:
    MouseRouter(QWidget* widget, MouseTarget* target, const Form& form, bool passOn);
    void detach() { target_ = nullptr; }
    // A menu opened by the press takes the pointer, and the release will go to the menu: the press ends
    // here instead, with MouseUp, as on a desktop that opens the menu on the release.
    void endPressForMenu(const class QContextMenuEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MouseArgs argsFor(const class QMouseEvent& event, bool held) const;

    QWidget* widget_;
    MouseTarget* target_;
    const Form& form_;
    bool passOn_;
    int down_ = 0;  // buttons pressed on this widget and not yet released
};

// A control's on-screen part while its window is loaded.
class NativeControl {
public:
    // Builds the control's widget on the window, from the control's run-time state.
    NativeControl(Control& control, QWidget* window);
    // The window is unloading: late events of the widget reach no handler. The widget itself goes with
    // the window's widget.
    void detach();

    QWidget* widget() const { return widget_; }

private:
    Control& control_;
    QWidget* widget_;
    MouseRouter* router_;
};

class NativeTimer final : public QTimer {
public:
    NativeTimer(Timer& timer, QWidget* window);
};

// The picture behind a Picture handle.
class PictureData {
public:
    explicit PictureData(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    static Picture share(std::shared_ptr<const PictureData> data) { return Picture(std::move(data)); }
    static const QPixmap& pixmapOf(const Picture& picture);

private:
    QPixmap pixmap_;
};

// The widgets of windows and controls, for the layer's own units and for tests of it.
class NativeAccess {
public:
    static QWidget* widget(const Form& form);
    static QWidget* widget(const Control& control);
    static QTimer* timer(const Timer& timer) { return timer.timer_; }
};

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form& form);
    void detach() { form_ = nullptr; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Form* form_;
    QPixmap picture_;
};

class PictureWidget final : public QWidget {
public:
    PictureWidget(bool border, QWidget* parent);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool border_;
    QPixmap picture_;
};

// The display field: shows the text its box is given, selects and copies, and takes nothing in.
class DisplayEdit final : public QLineEdit {
public:
    DisplayEdit(TextBox& box, QWidget* parent);
    void detach() { box_ = nullptr; }
    void setRouter(MouseRouter* router) { router_ = router; }
    // The only way the field's text changes.
    void show(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typed(QChar character);

    TextBox* box_;
    MouseRouter* router_ = nullptr;  // a child of this widget
    QString shown_;                  // what the box gave it
};

}  // namespace zolt
