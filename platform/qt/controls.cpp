#include "platform/controls.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widgets.h"
#include "platform/twips.h"

namespace zolt {

namespace {

QColor qtColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

Color colorOf(const QColor& color) {
    return Color{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue())};
}

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// A caption of only a few device pixels is drawn without smoothing: the thin strokes of a Song face would
// otherwise fade into the background and lose the caption's colour. Larger text, on a scaled screen too,
// stays smooth.
void crispWhenSmall(QWidget* label) {
    constexpr qreal kSmallestSmooth = 16;  // device pixels of the font's size
    if (QFontInfo(label->font()).pixelSize() * label->devicePixelRatioF() >= kSmallestSmooth) return;
    QFont font = label->font();
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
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

QWidget* buildPictureBox(const PictureBox& box, QWidget* window) {
    auto* view = new PictureWidget(box.layout().border == Border::Single, window);
    view->setPicture(PictureData::pixmapOf(box.picture()));
    return view;
}

QWidget* buildLabel(const Label& label, QWidget* window) {
    auto* view = new QLabel(window);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setTextFormat(Qt::PlainText);
    view->setAutoFillBackground(false);  // the window's picture or colour shows through
    view->setText(textOf(label.caption()));
    setColor(view, QPalette::WindowText, qtColor(label.foreColor()));
    return view;
}

QWidget* buildTextBox(TextBox& box, QWidget* window) {
    auto* edit = new DisplayEdit(box, window);
    if (const TextBoxLayout* settings = box.layout().textBox) {
        const Qt::Alignment horizontal = settings->alignment == TextAlign::Right    ? Qt::AlignRight
                                         : settings->alignment == TextAlign::Center ? Qt::AlignHCenter
                                                                                    : Qt::AlignLeft;
        edit->setAlignment(horizontal | Qt::AlignVCenter);
    }
    QPalette palette = edit->palette();
    if (box.layout().backColor) palette.setColor(QPalette::Base, qtColor(*box.layout().backColor));
    if (box.layout().foreColor) palette.setColor(QPalette::Text, qtColor(*box.layout().foreColor));
    edit->setPalette(palette);
    edit->show(textOf(box.text()));
    return edit;
}

QWidget* build(Control& control, QWidget* window) {
    switch (control.layout().kind) {
        case ControlKind::PictureBox: return buildPictureBox(static_cast<PictureBox&>(control), window);
        case ControlKind::Label: return buildLabel(static_cast<Label&>(control), window);
        case ControlKind::TextBox: return buildTextBox(static_cast<TextBox&>(control), window);
        case ControlKind::Timer: break;
    }
    qFatal("a timer has no widget");
}

}  // namespace

// Control

Control::Control(Form& form, const ControlLayout& layout) : form_(form), layout_(layout) {}
Control::~Control() = default;

NativeControl::NativeControl(Control& control, QWidget* window) : control_(control) {
    const ControlLayout& layout = control.layout();
    widget_ = build(control, window);
    widget_->setObjectName(QString::fromUtf8(layout.name));
    widget_->setGeometry(pixelsFromTwips(layout.left), pixelsFromTwips(layout.top),
                         pixelsFromTwips(layout.width), pixelsFromTwips(layout.height));
    if (layout.toolTip != nullptr) widget_->setToolTip(QString::fromUtf8(layout.toolTip));
    applyFont(widget_, layout.font);
    if (layout.kind == ControlKind::Label) crispWhenSmall(widget_);
    // The text box selects text with the mouse too.
    const bool isTextBox = layout.kind == ControlKind::TextBox;
    router_ = new MouseRouter(widget_, &control, control.form(), isTextBox);
    if (isTextBox) static_cast<DisplayEdit*>(widget_)->setRouter(router_);
    describeControl(*widget_, layout, control.form().layout());
}

void NativeControl::detach() {
    router_->detach();
    if (control_.layout().kind == ControlKind::TextBox) static_cast<DisplayEdit*>(widget_)->detach();
}

QWidget* NativeAccess::widget(const Control& control) {
    return control.native() != nullptr ? control.native()->widget() : nullptr;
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

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    if (NativeControl* view = native())
        static_cast<PictureWidget*>(view->widget())->setPicture(PictureData::pixmapOf(picture_));
}

void PictureBox::reset() {
    picture_ = Picture::fromResource(layout().picture);
}

// Label

void Label::setForeColor(Color color) {
    foreColor_ = color;
    if (NativeControl* view = native()) setColor(view->widget(), QPalette::WindowText, qtColor(foreColor_));
}

void Label::reset() {
    caption_ = layout().text != nullptr ? layout().text : "";
    foreColor_ = layout().foreColor.value_or(colorOf(QPalette().color(QPalette::WindowText)));
}

// Text box

DisplayEdit::DisplayEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(&box) {
    setFrame(false);
    setContentsMargins(1, 1, 1, 1);  // room for the flat one-pixel border
    setReadOnly(true);
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    // Keys reach the box as they are typed, never through an input method's composition: a calculator's
    // display takes no composed text, and with a Chinese input method on, every key still acts at once.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Whatever path writes to the field besides its box, the field shows what its box gave it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != shown_) setText(shown_);
    });
}

void DisplayEdit::show(const QString& text) {
    shown_ = text;
    setText(text);
}

void DisplayEdit::typed(QChar character) {
    if (box_ != nullptr) box_->onKeyPress(character.unicode());
}

void DisplayEdit::keyPressEvent(QKeyEvent* event) {
    // The handler sees each typed character first; the field then does what a read-only field does with
    // the key (selects and copies).
    // Some systems give Delete the text DEL (127); like the arrows it types nothing. The keypad's decimal
    // key types the point on every keyboard layout, also where it gives the locale's comma.
    QString text = event->key() == Qt::Key_Delete ? QString() : event->text();
    if (event->modifiers().testFlag(Qt::KeypadModifier) && text == u",") text = QStringLiteral(".");
    if (!text.isEmpty()) typed(text.front());
    if (box_ == nullptr) return;  // the handler unloaded the window
    QLineEdit::keyPressEvent(event);
}

// Text an input method commits anyway goes to the handler like typed characters, one by one; the field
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
    if (lost && box_ != nullptr) box_->onLostFocus();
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

int TextBox::tabIndex() const {
    return layout().textBox != nullptr ? layout().textBox->tabIndex : 0;
}

void TextBox::setText(std::string_view text) {
    text_ = text;
    if (NativeControl* view = native()) static_cast<DisplayEdit*>(view->widget())->show(textOf(text_));
}

void TextBox::reset() {
    text_ = layout().text != nullptr ? layout().text : "";
}

void TextBox::setFocus() {
    if (NativeControl* view = native()) view->widget()->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const {
    return native() != nullptr && native()->widget()->hasFocus();
}

}  // namespace zolt
