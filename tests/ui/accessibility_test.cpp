// The windows as a screen reader meets them through Qt's accessibility interfaces: every key, label and
// link named as a sighted user reads it, the display field a read-only text, the hidden holders out of the
// way, and the keys worked by their press action. That each result is announced is seen on the desktop's
// accessibility bus (tests/app/accessibility_test.sh): Qt sends text changes only while a reader listens.

#include <QAccessible>

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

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

QAccessibleInterface* childNamed(QAccessibleInterface* window, const QString& name) {
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->text(QAccessible::Name) == name) return window->child(i);
    }
    return nullptr;
}

void pressAction(QAccessibleInterface* window, const QString& name) {
    QAccessibleInterface* key = childNamed(window, name);
    QVERIFY2(key != nullptr, qPrintable(name));
    QVERIFY2(key->actionInterface() != nullptr, qPrintable(name));
    QCOMPARE(key->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

}  // namespace

class AccessibilityTest : public QObject, ProgramFixture {
    Q_OBJECT

    Form& windowNamed(const QString& name) {
        if (name == "Frmhead") return program->head();
        if (name == "Frmmain") return program->main();
        if (name == "jjjm") return program->simple();
        return program->about();
    }

private slots:
    void init() { restart(); }
    void cleanup() { program.reset(); }

    // Each window carries its caption; each named control reads as its face, caption or tooltip says, in
    // the layout's order; whatever has no name is a holder outside the window, invisible and without role.
    void windowsReadAsTheyShow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("splash") << "Frmhead"
                                << "欢迎界面" << QStringList{"text z-1.3 标准版"};
        QTest::newRow("standard")
            << "Frmmain"
            << "竞赛版" << QStringList{"button 退出程序", "button 精简界面模式", "link 首页",   "link 关于",
                                       "link 帮助",       "field 计算结果",      "button 平方", "button 开方",
                                       "button 清零",     "button 加",           "button 7",    "button 8",
                                       "button 9",        "button 减",           "button 4",    "button 5",
                                       "button 6",        "button 乘",           "button 1",    "button 2",
                                       "button 3",        "button 除",           "button 正负", "button 0",
                                       "button 小数点",   "button 等于"};
        QTest::newRow("simple") << "jjjm"
                                << "精简界面"
                                << QStringList{"button 标准界面模式", "field 计算结果", "button 加",
                                               "button 减",           "button 乘",      "button 除",
                                               "button 等于",         "button 更多",    "button 平方",
                                               "button 开方",         "button 正负",    "button 清除",
                                               "button 隐藏",         "button 退出",    "link 首页",
                                               "link 关于",           "link 帮助"};
        QTest::newRow("about") << "Frmabout"
                               << "关于"
                               << QStringList{"graphic Zolt 联系：hello@zolt.example", "text ZOLT计算器",
                                              "text 版本：z-1.3 标准版",
                                              "link 主页：http://www.zolt.example/", "button 关闭"};
    }
    void windowsReadAsTheyShow() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, controls);
        Form& form = windowNamed(window);
        QVERIFY(showAndWait(form));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(nativeWidget(form));
        QCOMPARE(shown->role(), QAccessible::Window);
        QCOMPARE(shown->text(QAccessible::Name), caption);

        QStringList named;
        for (int i = 0; i < shown->childCount(); ++i) {
            QAccessibleInterface* child = shown->child(i);
            const QString name = child->text(QAccessible::Name);
            const QString object = child->object()->objectName();
            if (name.isEmpty()) {
                auto* widget = static_cast<QWidget*>(child->object());
                QVERIFY2(!nativeWidget(form)->rect().intersects(widget->geometry()), qPrintable(object));
                QVERIFY2(child->state().invisible, qPrintable(object));
                QVERIFY2(child->role() == QAccessible::NoRole, qPrintable(object));
                QVERIFY2(
                    child->actionInterface() == nullptr || child->actionInterface()->actionNames().isEmpty(),
                    qPrintable(object));
                continue;
            }
            QVERIFY2(!child->state().invisible || object == "labelmore", qPrintable(object));
            named << roleName(child->role()) + " " + name;
        }
        QCOMPARE(named, controls);
    }

    // The display field is read-only text, named, described by its tooltip, its value the display text.
    void displayFieldIsReadOnlyText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("standard") << "Frmmain"
                                  << "此处用于输入数据或输出结果";
        QTest::newRow("simple") << "jjjm"
                                << "移动窗体请在此处拖动";
    }
    void displayFieldIsReadOnlyText() {
        QFETCH(QString, window);
        QFETCH(QString, toolTip);
        Form& form = windowNamed(window);
        QVERIFY(showAndWait(form));
        type(form, "12+3\r");
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(nativeWidget(form.textBox(sr)));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().readOnly);
        QVERIFY(!field->state().editable);
        QVERIFY(field->state().focused);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("计算结果"));
        QCOMPARE(field->text(QAccessible::Description), toolTip);
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral(" 15"));
        QVERIFY(field->textInterface() != nullptr);
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                 QStringLiteral(" 15"));

        // An assistive technology cannot write to it: the display and the calculation stay one.
        QVERIFY(field->editableTextInterface() == nullptr);
        field->setText(QAccessible::Value, QStringLiteral("5"));
        QCOMPARE(display(form), QStringLiteral(" 15"));
        type(form, "+2\r");
        QCOMPARE(display(form), QStringLiteral(" 17"));
    }

    // A screen reader's press works a key as a click does, on picture keys and on labels.
    void pressActionWorksTheKeys() {
        QVERIFY(showAndWait(program->main()));
        QAccessibleInterface* standard = QAccessible::queryAccessibleInterface(nativeWidget(program->main()));
        for (const char* key : {"7", "加", "3", "等于"}) pressAction(standard, QString::fromUtf8(key));
        QCOMPARE(display(program->main()), QStringLiteral(" 10"));
        pressAction(standard, "平方");
        QCOMPARE(display(program->main()), QStringLiteral("100"));

        pressAction(standard, "精简界面模式");
        QVERIFY(!program->main().isLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->simple())));
        QAccessibleInterface* simple = QAccessible::queryAccessibleInterface(nativeWidget(program->simple()));
        type(program->simple(), "9");
        pressAction(simple, "开方");
        QCOMPARE(display(program->simple()), QStringLiteral(" 3"));
        pressAction(simple, "关于");
        QVERIFY(program->about().isLoaded());
        QCOMPARE(outside.take(), QStringList{});
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
