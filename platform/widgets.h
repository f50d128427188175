#pragma once
// The Qt widgets behind a window and its controls. Internal to the layer.

#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/mouse.h"

namespace zolt {

class Form;
class TextBox;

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

class DisplayEdit final : public QLineEdit {
public:
    DisplayEdit(TextBox& box, QWidget* parent);
    void detach() { box_ = nullptr; }
    void setRouter(MouseRouter* router) { router_ = router; }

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
};

}  // namespace zolt
