#include "platform/controls.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/widgets.h"

namespace zolt {

namespace {

QColor colorOr(const char* rgb, const QColor& fallback) {
    return rgb == nullptr ? fallback : QColor::fromString(QLatin1StringView(rgb));
}

void applyFont(QWidget* widget, const FontLayout* font) {
    if (font == nullptr) return;
    // By family name, so that a substitute registered for the name is used where the family is missing.
    QFont qfont(QString::fromUtf8(font->family));
    qfont.setPointSizeF(font->points);
    qfont.setWeight(static_cast<QFont::Weight>(font->weight));
    qfont.setItalic(font->italic);
    qfont.setUnderline(font->underline);
    widget->setFont(qfont);
}

// One logical pixel wide on every scale: a pen line would be one device pixel on a scaled screen.
void drawFlatBorder(QPainter& painter, const QRect& box) {
    const int w = box.width(), h = box.height();
    for (const QRect edge :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(edge.translated(box.topLeft()), Qt::black);
}

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

}  // namespace

Control::~Control() = default;

void Control::attach(QWidget* window) {
    QWidget* widget = build(window);
    widget->setObjectName(name());
    widget->setGeometry(pixelsFromTwips(layout_.left), pixelsFromTwips(layout_.top),
                        pixelsFromTwips(layout_.width), pixelsFromTwips(layout_.height));
    if (layout_.toolTip != nullptr) widget->setToolTip(QString::fromUtf8(layout_.toolTip));
    applyFont(widget, layout_.font);
    router_ = new MouseRouter(widget, this, form_, widgetTakesMouse());
    if (auto* edit = dynamic_cast<DisplayEdit*>(widget)) edit->setRouter(router_);
    widget_ = widget;
}

void Control::detach() {
    if (router_ != nullptr) router_->detach();
    if (auto* edit = dynamic_cast<DisplayEdit*>(widget_)) edit->detach();
    router_ = nullptr;
    widget_ = nullptr;
}

// Picture box

PictureWidget::PictureWidget(bool border, QWidget* parent) : QWidget(parent), border_(border) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a sharp picture scaled to 150 %
    painter.fillRect(rect(), palette().color(QPalette::Base));
    QRect inside = rect();
    if (border_) {
        drawFlatBorder(painter, inside);
        inside.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(inside);
    if (!picture_.isNull()) painter.drawPixmap(inside.topLeft(), picture_);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    if (auto* view = static_cast<PictureWidget*>(widget())) view->setPicture(picture_);
}

QWidget* PictureBox::build(QWidget* window) {
    auto* view = new PictureWidget(layout().border == Border::Single, window);
    picture_ = resourcePicture(layout().picture);
    view->setPicture(picture_);
    return view;
}

// Label

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    if (auto* view = static_cast<QLabel*>(widget())) view->setText(caption_);
}

void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    if (QWidget* view = widget()) setColor(view, QPalette::WindowText, foreColor_);
}

QWidget* Label::build(QWidget* window) {
    auto* view = new QLabel(window);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setTextFormat(Qt::PlainText);
    view->setAutoFillBackground(false);  // the window's picture or colour shows through
    caption_ = QString::fromUtf8(layout().text);
    foreColor_ = colorOr(layout().foreColor, view->palette().color(QPalette::WindowText));
    view->setText(caption_);
    setColor(view, QPalette::WindowText, foreColor_);
    return view;
}

// Text box

DisplayEdit::DisplayEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(&box) {
    setFrame(false);
    setContentsMargins(1, 1, 1, 1);  // room for the flat one-pixel border
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (box_ != nullptr) box_->changed(text);
    });
    // Keys reach the box as they are typed, never through an input method's composition: a calculator's
    // display takes no composed text, and with a Chinese input method on, every key still acts at once.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void DisplayEdit::typed(QChar character) {
    if (box_ != nullptr && box_->onKeyPress) box_->onKeyPress(character.unicode());
}

void DisplayEdit::keyPressEvent(QKeyEvent* event) {
    // The handler sees each typed character first; the box then does what it does with the key (a
    // locked box inserts nothing, but still selects and copies).
    // Some systems give Delete the text DEL (127); like the arrows it types nothing. The keypad's decimal
    // key types the point on every keyboard layout, also where it gives the locale's comma.
    QString text = event->key() == Qt::Key_Delete ? QString() : event->text();
    if (event->modifiers().testFlag(Qt::KeypadModifier) && text == u",") text = QStringLiteral(".");
    if (!text.isEmpty()) typed(text.front());
    if (box_ == nullptr) return;  // the handler unloaded the window
    QLineEdit::keyPressEvent(event);
}

// Text an input method commits anyway goes to the handler like typed characters, one by one; the box
// itself never takes it, and a composition in progress shows nothing.
void DisplayEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    event->accept();
    for (const QChar character : committed) {
        if (box_ == nullptr) return;  // a handler unloaded the window
        typed(character);
    }
}

QVariant DisplayEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query);
}

void DisplayEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (router_ != nullptr) router_->endPressForMenu(*event);
    QLineEdit::contextMenuEvent(event);
}

void DisplayEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a menu taking the focus is not a loss within the window.
    const bool lost =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (lost && box_ != nullptr && box_->onLostFocus) box_->onLostFocus();
}

void DisplayEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawFlatBorder(painter, rect());
}

// Whatever the line edit does with the mouse, the window under it never sees the event.
void DisplayEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    event->accept();
}
void DisplayEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    event->accept();
}
void DisplayEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    event->accept();
}
void DisplayEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    event->accept();
}

int TextBox::maxLength() const {
    return layout().textBox != nullptr ? layout().textBox->maxLength : 0;
}
bool TextBox::locked() const {
    return layout().textBox != nullptr && layout().textBox->locked;
}
int TextBox::tabIndex() const {
    return layout().textBox != nullptr ? layout().textBox->tabIndex : 0;
}

void TextBox::setText(const QString& text) {
    const int limit = maxLength();
    changed(limit > 0 && text.size() > limit ? text.left(limit) : text);
}

void TextBox::changed(const QString& text) {
    if (text == text_) return;
    text_ = text;
    if (auto* edit = static_cast<DisplayEdit*>(widget()); edit != nullptr && edit->text() != text_) {
        edit->setText(text_);
    }
    if (onChange) onChange();
}

void TextBox::setFocus() {
    if (QWidget* edit = widget()) edit->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const {
    return widget() != nullptr && widget()->hasFocus();
}

QWidget* TextBox::build(QWidget* window) {
    auto* edit = new DisplayEdit(*this, window);
    const TextBoxLayout* settings = layout().textBox;
    if (settings != nullptr) {
        if (settings->maxLength > 0) edit->setMaxLength(settings->maxLength);
        edit->setReadOnly(settings->locked);
        const Qt::Alignment horizontal = settings->alignment == TextAlign::Right    ? Qt::AlignRight
                                         : settings->alignment == TextAlign::Center ? Qt::AlignHCenter
                                                                                    : Qt::AlignLeft;
        edit->setAlignment(horizontal | Qt::AlignVCenter);
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colorOr(layout().backColor, palette.color(QPalette::Base)));
    palette.setColor(QPalette::Text, colorOr(layout().foreColor, palette.color(QPalette::Text)));
    edit->setPalette(palette);
    text_ = QString::fromUtf8(layout().text);  // a fresh box: no change is reported
    edit->setText(text_);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

}  // namespace zolt
