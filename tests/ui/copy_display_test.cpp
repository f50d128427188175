// Copying the display: the text selected with the keyboard or the mouse goes to the clipboard by Ctrl+C or
// the menu, and on X11 to the primary selection; the display and the calculation stay as they were.
// On the offscreen platform there is no primary selection; ctest runs this once more on X11 for it.

#include <QClipboard>
#include <QMenu>

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

namespace {

QLineEdit* fieldOf(Form& form) {
    return static_cast<QLineEdit*>(nativeWidget(form.textBox(sr)));
}

// Opens the display's menu as the keyboard's menu key does, and picks the action of that name.
QStringList triggerMenuAction(Form& form, const QString& action) {
    QLineEdit* field = fieldOf(form);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return {"no menu"};
    QStringList usable;
    QAction* chosen = nullptr;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isEnabled()) continue;
        // The entry's text without its shortcut mark and key: "&Copy\tCtrl+C" is "Copy".
        const QString name = item->text().section(u'\t', 0, 0).remove(u'&');
        usable << name;
        if (name == action) chosen = item;
    }
    menu->close();
    if (chosen != nullptr) chosen->trigger();
    return usable;
}

}  // namespace

class CopyDisplayTest : public QObject, ProgramFixture {
    Q_OBJECT

    Form& windowNamed(const QString& name) {
        if (name == "Frmmain") return program->main();
        return program->simple();
    }
    const CalcState& calculation(const QString& name) {
        if (name == "Frmmain") return program->main().calculation();
        return program->simple().calculation();
    }

    void windows() {
        QTest::addColumn<QString>("window");
        QTest::newRow("standard") << "Frmmain";
        QTest::newRow("simple") << "jjjm";
    }

    // A result with a pending chain behind it: 12 + 3 = shows " 15", then " 15" * 2 waits on "2".
    void calculate(Form& form) {
        type(form, "12+3\r");
        QCOMPARE(display(form), QStringLiteral(" 15"));
        type(form, "*2");
    }
    // The chain goes on as if nothing had happened: 15 * 2 = 30.
    void checkUnchanged(Form& form, const QString& window) {
        QCOMPARE(display(form), QStringLiteral("2"));
        QCOMPARE(fieldOf(form)->text(), QStringLiteral("2"));
        QCOMPARE(calculation(window).accumulator, std::optional<double>(15.0));
        QCOMPARE(calculation(window).pending, Operator::Multiply);
        QCOMPARE(calculation(window).result, 15.0f);
        type(form, "\r");
        QCOMPARE(display(form), QStringLiteral(" 30"));
        QCOMPARE(outside.take(), QStringList{});
    }

private slots:
    void init() {
        restart();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { program.reset(); }

    void keyboardSelectAndCopy_data() { windows(); }
    void keyboardSelectAndCopy() {
        QFETCH(QString, window);
        Form& form = windowNamed(window);
        QVERIFY(showAndWait(form));
        calculate(form);
        QWidget* field = nativeWidget(form.textBox(sr));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(fieldOf(form)->selectedText(), QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("2"));
        // Shift and the arrows select too; what they leave selected is copied.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
        checkUnchanged(form, window);
    }

    // The menu offers copying and selecting only, and its copy puts the display text on the clipboard;
    // nothing can be pasted into the display, even with text on the clipboard.
    void menuCopiesAndInsertsNothing_data() { windows(); }
    void menuCopiesAndInsertsNothing() {
        QFETCH(QString, window);
        Form& form = windowNamed(window);
        QVERIFY(showAndWait(form));
        calculate(form);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        QCOMPARE(triggerMenuAction(form, "Select All"), QStringList{"Select All"});
        QCOMPARE(triggerMenuAction(form, "Copy"), QStringList{"Copy"});  // all is selected already
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
        QTest::keyClick(nativeWidget(form.textBox(sr)), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(nativeWidget(form.textBox(sr)), Qt::Key_Insert, Qt::ShiftModifier);
        checkUnchanged(form, window);
    }

    // On the standard window the mouse selects: a drag across the display selects its text, which is then
    // the primary selection on X11, and Ctrl+C copies it.
    void mouseSelectionOnTheStandardWindow() {
        Form& form = program->main();
        QVERIFY(showAndWait(form));
        type(form, "12+3\r");
        type(form, "*345");
        QLineEdit* field = fieldOf(form);
        const QPoint from = field->mapTo(nativeWidget(form), QPoint(2, field->height() / 2));
        const QPoint to = field->mapTo(nativeWidget(form), QPoint(field->width() - 3, field->height() / 2));
        QTest::mouseMove(nativeWidget(form), from);
        QTest::mousePress(nativeWidget(form), Qt::LeftButton, {}, from);
        QTest::mouseMove(nativeWidget(form), to);
        QTest::mouseRelease(nativeWidget(form), Qt::LeftButton, {}, to);
        QCOMPARE(field->selectedText(), QStringLiteral("345"));
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("345"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("345"));
        QCOMPARE(display(form), QStringLiteral("345"));
        QCOMPARE(form.left(), 11250.0f);  // the display is no drag handle here
        type(form, "\r");
        QCOMPARE(display(form), QStringLiteral(" 5175"));
    }
};

QTEST_MAIN(CopyDisplayTest)
#include "copy_display_test.moc"
