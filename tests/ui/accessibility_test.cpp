// The windows as a screen reader meets them through Qt's accessibility interfaces: the accessibility table
// that every system follows (tests/support/accessibility_rows.h), and what only Qt's interfaces show: the
// holders outside every window invisible and without a role, the display described by its tooltip and
// taking no text from an assistive technology. That each result is announced is seen on the desktop's
// accessibility bus (tests/app/accessibility_test.sh): Qt sends text changes only while a reader listens.

#include <QAccessible>

#include "tests/support/reader.h"
#include "tests/ui/qt_driver.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;

namespace {

QString roleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button: return "button";
        case QAccessible::Link: return "link";
        case QAccessible::StaticText: return "text";
        case QAccessible::EditableText: return "field";
        case QAccessible::Graphic: return "graphic";
        default: return QString::number(role);
    }
}

// Looks up Qt's interface for the form's native widget. Qt gives null when there is none, and
// caption() and elements() use the result without checking it.
QAccessibleInterface* windowOf(Form& form) {
    return QAccessible::queryAccessibleInterface(nativeWidget(form));
}

// Searches only the window's direct children, in order, and returns the first whose Name matches
// exactly. With duplicate names the earlier child wins; it returns null when nothing matches or
// the window has no interface.
QAccessibleInterface* childNamed(Form& form, const std::string& name) {
    QAccessibleInterface* window = windowOf(form);
    // The null check sits in the loop condition, so a missing window ends the search at once and
    // falls through to nullptr.
    for (int i = 0; window != nullptr && i < window->childCount(); ++i) {
        if (window->child(i)->text(QAccessible::Name) == QString::fromStdString(name))
            return window->child(i);
    }
    return nullptr;
}

// Reads the windows through Qt's interfaces, as an assistive technology on the desktop's bus does.
class QtReader final : public ReaderDriver {
public:
    std::string caption(Form& window) override {
        return windowOf(window)->text(QAccessible::Name).toStdString();
    }
    // Lists each child as "role name" in child order. Nameless children are skipped here and are
    // checked instead by holdersAreOutOfTheWay.
    std::vector<std::string> elements(Form& window) override {
        std::vector<std::string> found;
        QAccessibleInterface* shown = windowOf(window);
        for (int i = 0; i < shown->childCount(); ++i) {
            const QString name = shown->child(i)->text(QAccessible::Name);
            if (!name.isEmpty())
                found.push_back((roleName(shown->child(i)->role()) + " " + name).toStdString());
        }
        return found;
    }
    std::string value(Form& window) override {
        // The display is the child whose accessible name is this string; its Value text is the
        // display's text as a reader hears it.
        QAccessibleInterface* field = childNamed(window, "计算结果");
        // An absent display reads as "(none)", which no expected display text can equal.
        return field != nullptr ? field->text(QAccessible::Value).toStdString() : "(none)";
    }
    // Reports only these four flags, always in this order. A missing element gives {"(none)"}, so
    // it differs from an element that has none of the flags, which gives an empty list.
    std::vector<std::string> states(Form& window, const std::string& name) override {
        QAccessibleInterface* element = childNamed(window, name);
        if (element == nullptr) return {"(none)"};
        const QAccessible::State state = element->state();
        std::vector<std::string> has;
        if (state.focusable) has.emplace_back("focusable");
        if (state.focused) has.emplace_back("focused");
        if (state.readOnly) has.emplace_back("readonly");
        if (state.pressed) has.emplace_back("pressed");
        return has;
    }
    bool hasAction(Form& window, const std::string& name) override {
        QAccessibleInterface* element = childNamed(window, name);
        // True only when the element exists, has an action interface, and lists the press action;
        // an element with actions but no press gives false.
        return element != nullptr && element->actionInterface() != nullptr &&
               element->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    }
    bool act(Form& window, const std::string& name) override {
        // Checking first means a missing element or action yields false instead of a null
        // dereference on the next line.
        if (!hasAction(window, name)) return false;
        childNamed(window, name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();  // the action runs once the reader's request has returned
        return true;
    }
};

}  // namespace

class AccessibilityTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    // Destroys each test function's program, so no window from one row stays shown into the next.
    void cleanup() { program.reset(); }

    void windowsReadAsTheTableSays_data() {
        QTest::addColumn<int>("row");
        // One row per window entry, named by its window; the row carries only the index, and the
        // test reads the entry itself.
        for (std::size_t i = 0; i < accessibleWindows().size(); ++i)
            QTest::newRow(accessibleWindows()[i].window) << int(i);
    }
    void windowsReadAsTheTableSays() {
        QFETCH(int, row);
        // Every row starts from a fresh program with nothing recorded, so an earlier row's windows
        // or messages cannot leak in.
        restart();
        QtDriver driver(outside, clock);
        QtReader reader;
        // An empty string means the window read as the table says; any other text is the failure
        // message QVERIFY2 prints.
        const std::string failure =
            readWindow(accessibleWindows()[std::size_t(row)], *program, driver, reader);
        QVERIFY2(failure.empty(), failure.c_str());
    }

    void readerSessions_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < accessibilityRows().size(); ++i)
            QTest::newRow(rowName(accessibilityRows()[i].name).c_str()) << int(i);
    }
    void readerSessions() {
        QFETCH(int, row);
        restart();
        QtDriver driver(outside, clock);
        QtReader reader;
        const std::string failure =
            runReader(accessibilityRows()[std::size_t(row)], *program, driver, reader);
        QVERIFY2(failure.empty(), failure.c_str());
        // A reader session must leave no message box, program start or other outside effect on the
        // record.
        QCOMPARE(outside.take(), QStringList{});
    }

    // Whatever has no name is a holder outside its window: invisible, without a role or an action.
    void holdersAreOutOfTheWay() {
        restart();
        for (Form* form :
             std::initializer_list<Form*>{&program->main(), &program->simple(), &program->about()}) {
            QVERIFY(showAndWait(*form));
            QAccessibleInterface* shown = windowOf(*form);
            // Each of the three windows is itself a Window to a reader; the checks below cover
            // only its direct children.
            QCOMPARE(shown->role(), QAccessible::Window);
            for (int i = 0; i < shown->childCount(); ++i) {
                QAccessibleInterface* child = shown->child(i);
                const QString object = child->object()->objectName();
                if (!child->text(QAccessible::Name).isEmpty()) {
                    // A named child must be visible. The object named labelmore is the one child
                    // allowed to be named yet invisible.
                    QVERIFY2(!child->state().invisible || object == "labelmore", qPrintable(object));
                    continue;
                }
                // The check below needs the child's geometry, so each nameless child's object must
                // be a QWidget.
                auto* widget = static_cast<QWidget*>(child->object());
                // The holder's geometry must not overlap the window's own rectangle, so it sits
                // wholly outside what is shown.
                QVERIFY2(!nativeWidget(*form)->rect().intersects(widget->geometry()), qPrintable(object));
                QVERIFY2(child->state().invisible, qPrintable(object));
                QVERIFY2(child->role() == QAccessible::NoRole, qPrintable(object));
                QVERIFY2(
                    child->actionInterface() == nullptr || child->actionInterface()->actionNames().isEmpty(),
                    qPrintable(object));
            }
        }
    }

    // The display is described by its tooltip; an assistive technology cannot write to it: the display and
    // the calculation stay one.
    void displayTakesNoTextFromAReader_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("standard") << "Frmmain"
                                  << "此处用于输入数据或输出结果";
        QTest::newRow("simple") << "jjjm"
                                << "移动窗体请在此处拖动";
    }
    void displayTakesNoTextFromAReader() {
        QFETCH(QString, window);
        QFETCH(QString, toolTip);
        restart();
        // "jjjm" picks the simple window and any other value the standard one. The cast gives both
        // branches of the conditional the type Form&.
        Form& form = window == "jjjm" ? static_cast<Form&>(program->simple()) : program->main();
        QVERIFY(showAndWait(form));
        // 12 + 3 then Enter shows " 15", the leading space taking the place of a minus sign.
        type(form, "12+3\r");
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(nativeWidget(form.textBox(sr)));
        QCOMPARE(field->text(QAccessible::Description), toolTip);
        // The display must not report itself editable, yet it still exposes its text for reading
        // through the text interface.
        QVERIFY(!field->state().editable);
        QVERIFY(field->textInterface() != nullptr);
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                 QStringLiteral(" 15"));
        QVERIFY(field->editableTextInterface() == nullptr);
        // A reader's attempt to write "5" into the Value must change neither the display nor the
        // calculation.
        field->setText(QAccessible::Value, QStringLiteral("5"));
        QCOMPARE(display(form), QStringLiteral(" 15"));
        // Going on from 15, typing + 2 and Enter shows " 17", so the calculation still holds 15
        // and the write left no trace.
        type(form, "+2\r");
        QCOMPARE(display(form), QStringLiteral(" 17"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
