#pragma once
// The Qt back end: the widgets behind a window and its controls, and what they report to the layer's core.
// Internal to the layer.

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/mouse.h"
#include "platform/picture.h"

namespace zolt {

// Turns Qt's mouse events on one widget into the core's pointer reports for its window or control,
// positions measured when the event is handled from where the window stands. The events stop here, so
// a press on a control never reaches the window; the text box's go on to the line edit too, which selects
// with the mouse.
class MouseRouter final : public QObject {
public:
    MouseRouter(QWidget* widget, MouseTarget& target, const Form& form, bool passOn);
    void detach() { target_ = nullptr; }
    // A menu opened by the press takes the pointer, and the release will go to the menu: the press ends
    // here instead, as on a desktop that opens the menu on the release.
    void endPressForMenu(const class QContextMenuEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF localOf(QPointF global) const;

    QWidget* widget_;
    MouseTarget* target_;
    const Form& form_;
    bool passOn_;
};

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form& form);
    void detach() { form_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Form* form_;
    Picture picture_;
};

class PictureWidget final : public QWidget {
public:
    PictureWidget(const PictureBox& box, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureBox& box_;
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
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool typed(QChar character, bool keypadDecimal = false);

    TextBox* box_;
    MouseRouter* router_ = nullptr;  // a child of this widget
    QString shown_;                  // what the box gave it
};

// A control's widget while its window is loaded; the widget itself goes with the window's.
class QtControl final : public NativeControl {
public:
    QtControl(Control& control, QWidget* window);
    ~QtControl() override;
    void refresh() override;
    void setFocus() override;
    bool hasFocus() const override;
    void accessibleChanged(AccessibleChange change) override;
    QWidget* widget() const { return widget_; }

private:
    Control& control_;
    QWidget* widget_;
    MouseRouter* router_;
};

class QtWindow final : public NativeWindow {
public:
    explicit QtWindow(Form& form);
    ~QtWindow() override;

    PixelRect availableArea(const PixelRect& wanted) const override;
    void setGeometry(const PixelRect& place) override;
    bool move(int x, int y) override;
    void resize(int width, int height) override;
    void show() override;
    bool compositorMoves() const override;
    void moveWithPointer() override;
    std::unique_ptr<NativeControl> createControl(Control& control) override;

    QWidget* widget() const { return widget_; }

private:
    FormWidget* widget_;
    MouseRouter* router_;
    bool systemMoving_ = false;  // a compositor's move runs for the press under way
};

class QtPicture final : public NativePicture {
public:
    explicit QtPicture(QPixmap picture) : pixmap(std::move(picture)) {}
    QPixmap pixmap;
};

// The picture for a widget's screen: the one drawn at twice the size on a scaled screen.
const QPixmap& pixmapFor(const Picture& picture, qreal devicePixelRatio);

// The icon of a resource path; later calls share it. A null icon for a null path.
QIcon resourceIcon(const char* path);

// What screen readers are told: the role, name, state and value the core gives each control, and a press
// action on keys and links that is the core's default action.
void describeControl(QWidget& widget, Control& control);
void describeWindow(QWidget& window);

// The screens as Qt reports them: any change of one is the core's "screen changed".
void watchScreens();

}  // namespace zolt
