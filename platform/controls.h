#pragma once
// The controls of a window. Each lives as long as its window object and keeps its handlers across loads;
// its on-screen widget exists only while the window is loaded, and every load starts it afresh from the
// layout.

#include <QColor>
#include <QPixmap>
#include <QString>

#include "platform/layout.h"
#include "platform/mouse.h"

class QWidget;

namespace zolt {

class Form;
class MouseRouter;

class Control : public MouseTarget {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    QString name() const { return QString::fromUtf8(layout_.name); }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    QWidget* widget() const { return widget_; }  // null while the window is not loaded

protected:
    Control(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}

    // Resets the control's run-time state from its layout and builds its widget on the window.
    virtual QWidget* build(QWidget* window) = 0;
    // Whether the widget itself also reacts to the mouse (the text box selects text).
    virtual bool widgetTakesMouse() const { return false; }

private:
    friend class Form;
    void attach(QWidget* window);
    void detach();

    Form& form_;
    const ControlLayout& layout_;
    QWidget* widget_ = nullptr;
    MouseRouter* router_ = nullptr;
};

// Shows its picture unscaled from the top left inner corner, clipped to the box.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    const QPixmap& picture() const { return picture_; }
    // QPixmap is shared on assignment: the box refers to the same picture, nothing is copied or decoded.
    void setPicture(const QPixmap& picture);

private:
    QWidget* build(QWidget* window) override;
    QPixmap picture_;
};

// A caption on a transparent background, left-aligned from the top left corner.
class Label final : public Control {
public:
    Label(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

private:
    QWidget* build(QWidget* window) override;
    QString caption_;
    QColor foreColor_;
};

// The one-line text box.
class TextBox final : public Control {
public:
    TextBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    QString text() const { return text_; }
    // Cuts the text to maxLength(); when that changes the text, runs onChange before it returns.
    void setText(const QString& text);
    int maxLength() const;
    bool locked() const;
    int tabIndex() const;
    void setFocus();
    bool hasFocus() const;

    std::function<void()> onChange;
    std::function<void(char16_t)> onKeyPress;  // each typed character, before the box acts on it
    std::function<void()> onLostFocus;         // the focus went to something else on the window

private:
    friend class DisplayEdit;
    QWidget* build(QWidget* window) override;
    bool widgetTakesMouse() const override { return true; }
    void changed(const QString& text);
    QString text_;
};

}  // namespace zolt
