// The controls as Qt widgets: picture boxes painted with their picture, labels on a transparent background,
// and the display as a read-only line edit that hands every typed character to its box.

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <QAccessible>

#include "platform/accessibility.h"
#include "platform/input_calls.h"
#include "platform/qt/qt_backend.h"
#include "platform/twips.h"

namespace zolt {

namespace {

QColor qtColor(Color color) {
    return QColor(color.red, color.green, color.blue);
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
        case ControlKind::PictureBox: return new PictureWidget(static_cast<PictureBox&>(control), window);
        case ControlKind::Label: return buildLabel(static_cast<Label&>(control), window);
        case ControlKind::TextBox: return buildTextBox(static_cast<TextBox&>(control), window);
        case ControlKind::Timer: break;
    }
    qFatal("a timer has no widget");
}

}  // namespace

QtControl::QtControl(Control& control, QWidget* window) : control_(control), widget_(build(control, window)) {
    const ControlLayout& layout = control.layout();
    widget_->setObjectName(QString::fromUtf8(layout.name));
    widget_->setGeometry(pixelsFromTwips(layout.left), pixelsFromTwips(layout.top),
                         pixelsFromTwips(layout.width), pixelsFromTwips(layout.height));
    if (layout.toolTip != nullptr) widget_->setToolTip(QString::fromUtf8(layout.toolTip));
    applyFont(widget_, layout.font);
    if (layout.kind == ControlKind::Label) crispWhenSmall(widget_);
    // The text box selects text with the mouse too.
    const bool isTextBox = layout.kind == ControlKind::TextBox;
    router_ = new MouseRouter(widget_, control, control.form(), isTextBox);
    if (isTextBox) static_cast<DisplayEdit*>(widget_)->setRouter(router_);
    describeControl(*widget_, control);
}

// The window is unloading: late events of the widget reach no handler. The widget itself goes with the
// window's widget.
QtControl::~QtControl() {
    router_->detach();
    if (control_.layout().kind == ControlKind::TextBox) static_cast<DisplayEdit*>(widget_)->detach();
}

void QtControl::refresh() {
    switch (control_.layout().kind) {
        case ControlKind::PictureBox: widget_->update(); break;
        case ControlKind::Label:
            setColor(widget_, QPalette::WindowText, qtColor(static_cast<Label&>(control_).foreColor()));
            break;
        case ControlKind::TextBox:
            static_cast<DisplayEdit*>(widget_)->show(textOf(static_cast<TextBox&>(control_).text()));
            break;
        case ControlKind::Timer: break;
    }
}

// Qt tells readers of the field's new text and of the focus itself; a key's pressed state is the core's.
void QtControl::accessibleChanged(AccessibleChange change) {
    if (change != AccessibleChange::State || !QAccessible::isActive()) return;
    QAccessible::State pressed;
    pressed.pressed = true;
    QAccessibleStateChangeEvent event(widget_, pressed);
    QAccessible::updateAccessibility(&event);
}

void QtControl::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool QtControl::hasFocus() const {
    return widget_->hasFocus();
}

// Picture box

PictureWidget::PictureWidget(const PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a sharp picture scaled to 150 %
    painter.fillRect(rect(), palette().color(QPalette::Base));
    QRect inside = rect();
    if (box_.layout().border == Border::Single) {
        drawFlatBorder(painter, inside);
        inside.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(inside);
    const QPixmap& picture = pixmapFor(box_.picture(), devicePixelRatioF());
    if (!picture.isNull()) painter.drawPixmap(inside.topLeft(), picture);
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

bool DisplayEdit::typed(QChar character, bool keypadDecimal) {
    return box_ != nullptr && inputKeyTyped(*box_, character.unicode(), keypadDecimal);
}

void DisplayEdit::keyPressEvent(QKeyEvent* event) {
    // The handler sees each typed character first; the field then does what a read-only field does with
    // the key (selects and copies). Some systems give Delete the text DEL (127); like the arrows it types
    // nothing.
    const QString text = event->key() == Qt::Key_Delete ? QString() : event->text();
    if (!text.isEmpty() && !typed(text.front(), event->modifiers().testFlag(Qt::KeypadModifier))) return;
    if (box_ == nullptr) return;
    QLineEdit::keyPressEvent(event);
}

// Text an input method commits anyway goes to the handler like typed characters, one by one; the field
// itself never takes it, and a composition in progress shows nothing.
void DisplayEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    event->accept();
    for (const QChar character : committed) {
        if (!typed(character)) return;  // a handler unloaded the window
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

void DisplayEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (box_ != nullptr) inputFocusGained(*box_);
}

void DisplayEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a menu took the focus, or it went to something else on this window.
    const bool withinWindow =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (box_ != nullptr) inputFocusLost(*box_, withinWindow);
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

}  // namespace zolt
