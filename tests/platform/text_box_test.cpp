// The one-line text box: it shows what its window gives it and nothing else, reports typed characters
// before it acts on them, and keeps the focus.

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "platform/form.h"
#include "tests/platform/test_window.h"

using namespace zolt;
using namespace zolt::testing;

class TextBoxTest : public QObject {
    Q_OBJECT

private:
    Recorder recorder_;
    std::unique_ptr<Form> form_;
    QStringList log_;

    TextBox& field() const { return form_->textBox(kField); }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(nativeWidget(field())); }

private slots:
    void init() {
        form_ = std::make_unique<Form>(kTestWindow);
        field().onKeyPress += [this](char16_t code) { log_ << QStringLiteral("key %1").arg(int(code)); };
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(nativeWidget(*form_)));
        log_.clear();
    }
    void cleanup() { form_.reset(); }

    // The box shows what its window gives it, as given: the window keeps the display's rules.
    void showsWhatItIsGiven() {
        for (const char* text : {"12", "平方根号键", "1234567890123456789", ""}) {
            field().setText(text);
            QCOMPARE(qs(field().text()), QString::fromUtf8(text));
            QCOMPARE(edit()->text(), QString::fromUtf8(text));
        }
    }

    // Nothing but the window writes to the box: typing, pasting, dropping, a write to the widget itself or
    // through the accessibility interface all leave it showing what it was given.
    void takesNoTextFromElsewhere() {
        field().setText("12");
        QGuiApplication::clipboard()->setText("99");
        QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit(), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClicks(edit(), "34");
        QVERIFY(!edit()->acceptDrops());
        edit()->setText("written past the box");
        edit()->insert("more");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit());
        QVERIFY(accessible != nullptr);
        accessible->setText(QAccessible::Value, "55");
        if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface())
            editable->insertText(0, "66");
        QCOMPARE(edit()->text(), QString("12"));
        QCOMPARE(qs(field().text()), QString("12"));
        QCOMPARE(form_->textBox(kOther).text(), std::string());
    }

    // The 16-bit code of the typed character, keypad keys like the main keys; keys that type nothing are
    // not reported. The box never inserts.
    void keyPressCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const Qt::KeyboardModifiers none;
        QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << QStringList{"key 55"};
        QTest::newRow("keypad digit")
            << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7" << QStringList{"key 55"};
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "+"
                                     << QStringList{"key 43"};
        QTest::newRow("keypad point") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << "." << QStringList{"key 46"};
        // Layouts with a decimal comma give the keypad's decimal key a ","; the main row's comma stays one.
        QTest::newRow("keypad decimal comma")
            << int(Qt::Key_Comma) << Qt::KeyboardModifiers(Qt::KeypadModifier) << ","
            << QStringList{"key 46"};
        QTest::newRow("main row comma") << int(Qt::Key_Comma) << none << "," << QStringList{"key 44"};
        QTest::newRow("dead key") << int(Qt::Key_Dead_Circumflex) << none << "" << QStringList{};
        QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << QStringList{"key 13"};
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << "\r" << QStringList{"key 13"};
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << QStringList{"key 8"};
        QTest::newRow("space") << int(Qt::Key_Space) << none << " " << QStringList{"key 32"};
        QTest::newRow("upper case") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "M"
                                    << QStringList{"key 77"};
        QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << none << "平" << QStringList{"key 24179"};
        QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << QStringList{};
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << QStringList{};
        QTest::newRow("function key") << int(Qt::Key_F1) << none << "" << QStringList{};
    }
    void keyPressCodes() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        field().setText("1");
        log_.clear();
        QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key(key), text, modifiers);
        QCOMPARE(log_, expected);
        QCOMPARE(qs(field().text()), QString("1"));
    }

    // An input method's committed text reaches the handler character by character, as if typed, and the
    // box shows only what was written to it; a composition in progress changes nothing. The box asks
    // for no input method at all.
    void inputMethodTextIsTyped() {
        QVERIFY(!edit()->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(edit()->inputMethodQuery(Qt::ImEnabled).toBool(), false);
        field().setText("5");
        log_.clear();
        QInputMethodEvent composing(QStringLiteral("^"), {});
        QApplication::sendEvent(edit(), &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("²é"));
        QApplication::sendEvent(edit(), &committed);
        QCOMPARE(log_, (QStringList{"key 178", "key 233"}));
        QCOMPARE(qs(field().text()), QString("5"));
        QCOMPARE(edit()->text(), QString("5"));
    }

    // Keys the handler ignores still do their usual work in the box: selecting and copying.
    void boxKeepsItsOwnKeys() {
        field().setText("123");
        log_.clear();
        QGuiApplication::clipboard()->clear();
        // As a keyboard types them: Ctrl+A is the character 1, Ctrl+C the character 3.
        QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
        QCOMPARE(edit()->selectedText(), QString("123"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("123"));
        QCOMPARE(log_, (QStringList{"key 1", "key 3"}));
    }

    // A KeyPress handler may unload the window (the switch key): the box does nothing more with the key.
    void keyPressMayUnloadTheWindow() {
        field().onKeyPress += [this](char16_t) { form_->unload(); };
        QTest::keyClick(edit(), Qt::Key_M);
        QVERIFY(!form_->isLoaded());
        QVERIFY(!field().hasFocus());
    }

    // The focus starts on the lowest tab stop; losing it to another control of the window is reported once
    // the focus has moved, and the handler may take it straight back.
    void focusLostAndTakenBack() {
        QVERIFY(field().hasFocus());
        field().onLostFocus += [this] {
            log_ << "lost";
            field().setFocus();
        };
        form_->textBox(kOther).setFocus();
        QVERIFY(log_.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(log_, QStringList{"lost"});
        QVERIFY(field().hasFocus());
    }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
