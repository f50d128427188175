#pragma once
// Delivers one typed character with its code to a widget, as the keyboard does: a key press carrying the
// character as its text, then the release.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace zolt::testing {

inline void typeCharacter(QWidget* widget, char16_t code) {
    const QString text(QChar{code});
    int key = Qt::Key_unknown;
    if (code == 13)
        key = Qt::Key_Return;
    else if (code == 8)
        key = Qt::Key_Backspace;
    else if (code == 27)
        key = Qt::Key_Escape;
    else if (code >= 0x20 && code < 0x7f)
        key = QChar(code).toUpper().unicode();
    const QPointer<QWidget> target(widget);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    // The key may have unloaded the window ("m"); its release then goes nowhere.
    if (target.isNull()) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace zolt::testing
